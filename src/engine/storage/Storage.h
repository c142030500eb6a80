#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/storage/StoredValue.h"

namespace fm {

enum class StorageTable { Preferences, SaveFile };

/// Something about the save that the player should hear of. The game words it.
enum class StorageNotice {
    RestoredFromBackup,  ///< the save was damaged or gone, and its backup has taken over
    StartedAnew,         ///< the save was damaged and there was no sound backup
    WriteFailed,         ///< progress is not reaching the disk; writing is tried again until it does
};

/// The database behind `Preferences` and `SaveFile`; docs/storage.md describes it. Reads and writes go to memory, and
/// what a frame has changed reaches the disk at its end, whole or not at all.
class Storage {
public:
    /// Takes and reads the save. Gives the reason, as a line for the player, if the game must not start: another copy
    /// is using the save, or it cannot be read. A refused save is never written. The first use opens it otherwise.
    [[nodiscard]] static std::optional<std::string> Open();

    /// The oldest notice that has not been taken yet.
    static std::optional<StorageNotice> TakeNotice();

    /// Writes what has changed without waiting for the end of a frame. For use between frames only.
    static void Commit();

    /// The stored JSON text of a key.
    static std::optional<std::string> GetJson(StorageTable table, std::string_view key);
    /// Stores JSON text, or deletes the key for "null". Tells whether the text was JSON.
    static bool PutJson(StorageTable table, std::string_view key, std::string_view text);

    /// Null if the key is absent. Holds until the next write.
    static const Json* Find(StorageTable table, std::string_view key);
    static void Put(StorageTable table, std::string_view key, Json value);
    static void Delete(StorageTable table, std::string_view key);
    /// Every key that the table holds, in order.
    static List<std::string> Keys(StorageTable table);

    /// Nothing if the key is absent. A value of another type or shape is logged and counts as absent.
    template <class T>
    static std::optional<T> Read(StorageTable table, std::string_view key) {
        const Json* json = Find(table, key);
        if (!json) return std::nullopt;
        if (T value{}; FromJson(*json, value)) return value;
        ReportMisfit(table, key);
        return std::nullopt;
    }

private:
    static void ReportMisfit(StorageTable table, std::string_view key);
};

}  // namespace fm
