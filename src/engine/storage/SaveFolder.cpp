/*
 * Keeps one save as a database and a backup in a folder that is locked through its descriptor.
 * `Open` picks the contents to start from, and `databaseIsOurs_` records whether the database
 * matches them. `Write` depends on that flag: it either adds the changed keys or first rebuilds
 * the file from everything in memory. New files, the backup included, are made as a draft, read
 * back and renamed into place.
 */
#include "engine/storage/SaveFolder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

/// A database and the files that SQLite keeps beside it.
constexpr std::array kSuffixes{"", "-wal", "-shm"};

std::string Unreadable(const std::string& path, std::string_view reason) {
    return fmt::format("The save in {} cannot be read: {}.", path, reason);
}

}  // namespace

SaveFolder::~SaveFolder() {
    // The connection goes first, since closing the descriptor gives up the lock and another copy
    // could then enter the folder.
    database_.Close();
    if (descriptor_ >= 0) close(descriptor_);
}

SaveFolder::Opened SaveFolder::Open(SaveContents& contents) {
    const int error = Lock();
    if (error == EWOULDBLOCK) {
        return {fmt::format("Another copy of the game is already running with the save in {}. Close it first.", path_)};
    }
    const DiskResult read = Database::Read(DatabasePath(), contents);
    if (read.status == DiskResult::Failed) return {Unreadable(path_, read.reason)};
    // The folder could not be opened, yet something of a save is there, so the game must not go on
    // as if it were new. With no database the game may start, and `Write` tries the lock again.
    if (error != 0 && read.status != DiskResult::Missing) return {Unreadable(path_, std::strerror(error))};
    databaseIsOurs_ = static_cast<bool>(read);
    return read ? Opened{} : FallBack(read, contents);
}

SaveFolder::Opened SaveFolder::FallBack(const DiskResult& failure, SaveContents& contents) {
    const DiskResult backup = Database::Read(BackupPath(), contents);
    if (backup.status == DiskResult::Failed) return {Unreadable(path_, backup.reason)};
    // Neither file exists: a new game, which needs no notice. A missing database with a damaged
    // backup does get one.
    if (failure.status == DiskResult::Missing && backup.status == DiskResult::Missing) return {};

    Log::Error("The save in {} cannot be used ({}); {}", path_, failure.reason,
               backup ? "its backup takes over" : "there is no sound backup, so the game starts anew");
    // Moved away now, because the next backup is renamed onto this name. A damaged database stays
    // until `Rebuild` moves it.
    if (backup.status == DiskResult::Damaged) SetAside(BackupPath());
    return {.notice = backup ? StorageNotice::RestoredFromBackup : StorageNotice::StartedAnew};
}

DiskResult SaveFolder::Write(const SaveContents& contents, const SaveKeys& changed) {
    if (const int error = Lock()) return {DiskResult::Failed, std::strerror(error)};
    // The connection is closed whenever the flag is false, so `Rebuild` can move the files.
    DiskResult result = databaseIsOurs_ ? DiskResult{} : Rebuild(contents);
    if (result && !database_.IsOpen()) result = database_.Open(DatabasePath());
    if (result) result = database_.Write(contents, changed);
    return CloseOnFailure(result);
}

DiskResult SaveFolder::Sync() {
    return CloseOnFailure(database_.Sync());
}

DiskResult SaveFolder::BackUp(const SaveContents& contents) {
    return Replace(BackupPath(), contents);
}

int SaveFolder::Lock() {
    if (descriptor_ >= 0) return 0;
    std::error_code creation;
    fs::create_directories(path_, creation);
    const int descriptor = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `open` has the last word: if the folder opens, an error from creating it does not matter.
    if (descriptor < 0) return creation ? creation.value() : errno;
    // A file system that has no locks is still better than no save.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        return EWOULDBLOCK;
    }
    descriptor_ = descriptor;
    return 0;
}

DiskResult SaveFolder::Rebuild(const SaveContents& contents) {
    DiskResult result = SetAside(DatabasePath());
    if (result) result = Replace(DatabasePath(), contents);
    databaseIsOurs_ = static_cast<bool>(result);
    return result;
}

DiskResult SaveFolder::Replace(const std::string& file, const SaveContents& contents) {
    const std::string draft = path_ + "/draft.db";
    const auto removeDraft = [&] {
        for (const char* suffix : kSuffixes) unlink((draft + suffix).c_str());
    };
    // A draft may be left from a run that ended halfway.
    removeDraft();
    SaveContents readBack;
    DiskResult result = Database::Create(draft, contents);
    if (result) result = Database::Read(draft, readBack);
    // The rename swaps the whole file at once, so `file` holds either the old database or one that
    // has been read back.
    if (result && rename(draft.c_str(), file.c_str()) != 0) result = {DiskResult::Failed, std::strerror(errno)};
    // Asks the system to put the new name itself on the disk, which syncing the file's data does
    // not ensure.
    if (result) fsync(descriptor_);
    removeDraft();
    return result;
}

DiskResult SaveFolder::SetAside(const std::string& file) {
    std::error_code error;
    const auto exists = [&](const std::string& name) {
        return std::ranges::any_of(kSuffixes, [&](const char* suffix) { return fs::exists(name + suffix, error); });
    };
    // A number is taken if any of its three names exists: a lone damaged-1.db-wal makes this use
    // damaged-2.db.
    int number = 1;
    const auto aside = [&] { return fmt::format("{}/damaged-{}.db", path_, number); };
    while (exists(aside())) ++number;
    for (const char* suffix : kSuffixes) {
        // A file that is absent is no failure, so this also works for a new game. The side files
        // move along, or they would lie beside the next database of that name.
        if (rename((file + suffix).c_str(), (aside() + suffix).c_str()) != 0 && errno != ENOENT) {
            return {DiskResult::Failed, std::strerror(errno)};
        }
    }
    return {};
}

DiskResult SaveFolder::CloseOnFailure(DiskResult result) {
    if (result) return result;
    database_.Close();
    std::error_code error;
    // An error while looking does not count as gone. After a full disk, for example, the flag
    // stays true and the next `Write` reopens the file; a damaged or vanished one is rebuilt.
    const bool isGone = !fs::exists(DatabasePath(), error) && !error;
    if (result.status == DiskResult::Damaged || isGone) databaseIsOurs_ = false;
    return result;
}

}  // namespace fm
