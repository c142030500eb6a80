#pragma once

#include <optional>
#include <string>

#include "engine/storage/Database.h"

namespace fm {

/// The folder of one save: its lock, its database, the backup, and the damaged files that were set aside.
class SaveFolder {
public:
    /// What opening the folder found.
    struct Opened {
        /// Why the folder must be left alone, as a line for the player.
        std::optional<std::string> refusal;
        std::optional<StorageNotice> notice;
    };

    explicit SaveFolder(std::string path) : path_(std::move(path)) {}
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    /// Takes the folder and reads the best save that it holds. A folder that cannot be written is no refusal.
    Opened Open(SaveContents& contents);

    /// Writes the changed keys, or everything if the database has to be made anew. May be tried again after a failure.
    DiskResult Write(const SaveContents& contents, const SaveKeys& changed);
    /// After a `Write` that succeeded: makes it outlast a power cut.
    DiskResult Sync();
    DiskResult BackUp(const SaveContents& contents);

private:
    /// Gives 0 or the system's error number.
    int Lock();
    Opened FallBack(const DiskResult& failure, SaveContents& contents);
    DiskResult Rebuild(const SaveContents& contents);
    DiskResult Replace(const std::string& file, const SaveContents& contents);
    DiskResult SetAside(const std::string& file);
    DiskResult CloseOnFailure(DiskResult result);
    std::string DatabasePath() const { return path_ + "/save.db"; }
    std::string BackupPath() const { return path_ + "/backup.db"; }

    std::string path_;
    /// The folder itself, held open for its lock.
    int descriptor_ = -1;
    Database database_;
    /// Whether the file is the one that the contents came from, so that changes can be written into it.
    bool databaseIsOurs_ = false;
};

}  // namespace fm
