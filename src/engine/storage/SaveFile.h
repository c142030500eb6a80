#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Storage.h"

namespace fm {

/// Typed values by key that outlast the run: bools, numbers, texts, dates, enumerations, lists, ordered maps, and
/// records declared with `FM_RECORD`. Nothing needs flushing.
class SaveFile {
public:
    template <class T>
    static void Save(std::string_view key, const T& value) {
        Storage::Put(StorageTable::SaveFile, key, ToJson(value));
    }

    /// Nothing if the key is absent. A value of another type or shape is logged and counts as absent.
    template <class T>
    static std::optional<T> Load(std::string_view key) {
        return Storage::Read<T>(StorageTable::SaveFile, key);
    }

    template <class T>
    static T Load(std::string_view key, T fallback) {
        return Load<T>(key).value_or(std::move(fallback));
    }

    /// Whatever its type. To read a value that may be absent, ask `Load` alone.
    static bool Exists(std::string_view key) { return Storage::Find(StorageTable::SaveFile, key) != nullptr; }
    static void Delete(std::string_view key) { Storage::Delete(StorageTable::SaveFile, key); }
};

}  // namespace fm
