/*
 * Turns records and key-value collections into JSON text and moves that text to and from files.
 * The header's templates make or parse the JSON and hand the text to WriteText or ReadText, where
 * an empty key means plain text and any other key means enciphered.
 */
#include "foundation/save/IJson.h"

#include "engine/core/Log.h"
#include "engine/storage/Cipher.h"
#include "foundation/save/FileUtils.h"

namespace fm {

std::string IJson::StringToJson(const OrderedMap<std::string, Json>& entries) {
    return Json{Json::Members(entries.begin(), entries.end())}.ToString();
}

std::string IJson::StringToJson(const List<Json>& keysAndValues) {
    Json::Members members;
    // Stops when no value is left for a key, so five entries give two pairs.
    for (int i = 0; i + 1 < keysAndValues.Count(); i += 2) {
        // A key that is not a string is written as its JSON text, so the number 7 becomes the key
        // "7".
        const std::string* key = keysAndValues[i].As<std::string>();
        members.emplace_back(key ? *key : keysAndValues[i].ToString(), keysAndValues[i + 1]);
    }
    return Json{std::move(members)}.ToString();
}

std::string IJson::EncryptString(std::string_view text, std::string_view key) {
    return Cipher::Encrypt(text, key);
}

std::string IJson::DecryptString(std::string_view text, std::string_view key) {
    std::string problem;
    const std::optional<std::string> plain = Cipher::Decrypt(text, key, &problem);
    if (!plain) Log::Error("DecryptString failed. return empty string.{}", problem);
    return plain.value_or("");
}

bool IJson::WriteText(const std::string& path, const std::string& text, std::string_view key) {
    return RoUtils::FileUtils::SaveText(path, key.empty() ? text : EncryptString(text, key));
}

std::string IJson::ReadText(const std::string& path, std::string_view key) {
    const std::string text = RoUtils::FileUtils::LoadText(path).value_or("");
    // An absent or empty file is not deciphered, so it logs no decryption failure.
    return key.empty() || text.empty() ? text : DecryptString(text, key);
}

}  // namespace fm
