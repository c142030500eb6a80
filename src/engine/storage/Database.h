#pragma once

#include <memory>
#include <string>

#include "engine/storage/SaveContents.h"

struct sqlite3;

namespace fm {

/// How a piece of work on the disk ended.
struct DiskResult {
    enum Status {
        Done,
        Missing,  ///< there is no such file
        Damaged,  ///< the file is not a sound save
        Failed,   ///< the disk or the system was in the way; the file may be sound
    };

    Status status = Done;
    std::string reason;

    explicit operator bool() const { return status == Done; }
};

/// One SQLite file with the two tables.
class Database {
public:
    /// Checks a database and reads all of it, without changing any file. `contents` is set only on success.
    static DiskResult Read(const std::string& path, SaveContents& contents);
    /// Makes a new database, which is on the disk when this returns.
    static DiskResult Create(const std::string& path, const SaveContents& contents);

    /// Connects to an existing database, for writing.
    DiskResult Open(const std::string& path);
    bool IsOpen() const { return connection_ != nullptr; }
    /// Leaves the files as they are, as a crash would.
    void Close() { connection_.reset(); }

    /// Brings those keys in line with `contents` in one transaction, which outlasts a crash of the game. Close the
    /// database after a failure.
    DiskResult Write(const SaveContents& contents, const SaveKeys& keys);
    /// Makes all that was written outlast a power cut too.
    DiskResult Sync();

private:
    /// Closes the connection when its owner goes.
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    DiskResult Connect(const std::string& path, const char* parameters, int flags);
    DiskResult Run(const char* sql);
    DiskResult Check();
    DiskResult ReadTable(StorageTable table, SaveContents::Values& values);
    DiskResult WriteKey(StorageTable table, const std::string& key, const Json* value);
    DiskResult LastError() const;

    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace fm
