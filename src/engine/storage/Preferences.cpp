/*
 * Passes each call on to `Storage` with the table fixed, so the values share its memory, its
 * writing to disk and its log of misfits.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Storage.h"

namespace fm {
namespace {

constexpr StorageTable kTable = StorageTable::Preferences;

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Storage::Read<int>(kTable, key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // A key set as the whole number 3 reads as 3.0 here, but one set as a float is a misfit for
    // `GetInt`, even if its value is whole.
    return Storage::Read<float>(kTable, key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Storage::Read<std::string>(kTable, key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Storage::Put(kTable, key, ToJson(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Storage::Put(kTable, key, ToJson(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Storage::Put(kTable, key, ToJson(value));
}

bool Preferences::Has(std::string_view key) {
    // Asks for presence, not type, so a getter may still give its fallback.
    return Storage::Find(kTable, key) != nullptr;
}

void Preferences::Delete(std::string_view key) {
    Storage::Delete(kTable, key);
}

}  // namespace fm
