/*
 * Keeps save contents in an SQLite file, with one key-value table per storage table and each value
 * as JSON text. `Read` and `Create` use a connection of their own for the length of the call,
 * while `Open` sets up the one that `Write` and `Sync` need. Steps are chained through a
 * `DiskResult`: once one fails, the later ones are skipped and the first error is returned.
 */
#include "engine/storage/Database.h"

#include <filesystem>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/Strings.h"

namespace fm {
namespace {

const char* NameOf(StorageTable table) {
    return table == StorageTable::Preferences ? "preferences" : "save_file";
}

std::string UriOf(const std::string& path, const char* parameters) {
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error);
    // The percent sign is escaped first. Done last, it would escape the other escapes again, and
    // "a?b" would end as "a%253Fb" instead of "a%3Fb".
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(absolute, "%", "%25"), "?", "%3F"), "#", "%23");
    return fmt::format("file://{}?{}", escaped, parameters);
}

/// One prepared statement. One that could not be prepared fails at its first step.
class Statement {
public:
    // The result code is not needed: a failed prepare leaves `statement_` null, which `Bind` and
    // `Step` check, and the error stays on the connection for `LastError`.
    Statement(sqlite3* connection, const std::string& sql) {
        sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement_, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// The text must outlive the statement.
    void Bind(int index, const std::string& text) {
        // `SQLITE_STATIC` makes SQLite read the caller's buffer instead of copying it.
        if (statement_) sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }

    // Valid only after `Step` has given a row. A NULL column reads as an empty string.
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

DiskResult Database::Read(const std::string& path, SaveContents& contents) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {DiskResult::Missing, error.message()};
    }
    if (error) return {DiskResult::Failed, error.message()};
    // SQLite would take it for a new database and delete its journal.
    if (size == 0) return {DiskResult::Damaged, "the file is empty"};

    // Neither way needs to write a lock or an index, so a full or read-only disk can still be read.
    const bool hasJournal = std::filesystem::exists(path + "-wal", error);
    Database database;
    // A "-wal" file can hold commits that are not yet in the main file, and an immutable open
    // would pass them by. So that case opens normally but without locks, and immutable is used
    // only when there is no log.
    DiskResult result = database.Connect(path, hasJournal ? "vfs=unix-none" : "immutable=1", SQLITE_OPEN_READONLY);
    // Set before the first access, this lets SQLite keep the log's index in its own memory rather
    // than in a shared file.
    if (result) result = database.Run("PRAGMA locking_mode = EXCLUSIVE");
    if (result) result = database.Check();
    SaveContents read;
    for (StorageTable table : SaveContents::kTables) {
        if (result) result = database.ReadTable(table, read.Of(table));
    }
    // Everything is read into a local copy first, so a failure halfway leaves the caller's
    // contents as they were.
    if (result) contents = std::move(read);
    return result;
}

// Expects a path without these tables, as `CREATE TABLE` fails on one that exists. Tables and
// values go into a single transaction; after a failure the connection closes without a commit, and
// SQLite rolls it back.
DiskResult Database::Create(const std::string& path, const SaveContents& contents) {
    Database database;
    DiskResult result = database.Connect(path, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result) result = database.Run("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL; BEGIN");
    for (StorageTable table : SaveContents::kTables) {
        const std::string create =
            fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID", NameOf(table));
        if (result) result = database.Run(create.c_str());
        for (const auto& [key, value] : contents.Of(table)) {
            if (result) result = database.WriteKey(table, key, &value);
        }
    }
    // The switch to WAL has to follow the commit, because SQLite does not change to it inside a
    // transaction.
    return result ? database.Run("COMMIT; PRAGMA journal_mode = WAL") : result;
}

// Without the create flag, a missing file is an error here rather than a new database.
DiskResult Database::Open(const std::string& path) {
    const DiskResult result = Connect(path, "", SQLITE_OPEN_READWRITE);
    // In WAL mode, NORMAL does not sync at each commit. A power cut may lose the latest writes but
    // does not corrupt the file; `Sync` is there to push them to disk.
    return result ? Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL") : result;
}

// `keys` names what changed and `contents` holds the new state, so a key that `contents` lacks is
// deleted from its table.
DiskResult Database::Write(const SaveContents& contents, const SaveKeys& keys) {
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not partway
    // through the keys.
    DiskResult result = Run("BEGIN IMMEDIATE");
    for (const auto& [table, key] : keys) {
        const SaveContents::Values& values = contents.Of(table);
        const auto found = values.find(key);
        if (result) result = WriteKey(table, key, found == values.end() ? nullptr : &found->second);
    }
    return result ? Run("COMMIT") : result;
}

DiskResult Database::Sync() {
    // Copies the log into the main file and cuts the log to zero length.
    return Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that has unfinished statements. Each `Statement` here
    // is a local of a method, finalized before its connection can go.
    sqlite3_close(connection);
}

DiskResult Database::Connect(const std::string& path, const char* parameters, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(UriOf(path, parameters).c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // gets it closed and lets `LastError` read its message.
    connection_.reset(connection);
    if (code != SQLITE_OK) return LastError();
    // Closing must not pour the journal into a file that has turned out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {};
}

DiskResult Database::Run(const char* sql) {
    // `sql` may hold several statements; they run in order up to the first that fails.
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK ? DiskResult{} : LastError();
}

DiskResult Database::Check() {
    // The 1 stops the check at the first problem. A sound file gives the single row "ok".
    Statement check(connection_.get(), "PRAGMA integrity_check(1)");
    if (check.Step() != SQLITE_ROW) return LastError();
    return check.Text(0) == "ok" ? DiskResult{} : DiskResult{DiskResult::Damaged, ReplaceAll(check.Text(0), "\n", " ")};
}

DiskResult Database::ReadTable(StorageTable table, SaveContents::Values& values) {
    Statement select(connection_.get(), fmt::format("SELECT key, value FROM {}", NameOf(table)));
    int code = select.Step();
    for (; code == SQLITE_ROW; code = select.Step()) {
        std::optional<Json> value = Json::Parse(select.Text(1));
        if (!value) return {DiskResult::Damaged, "a stored value is garbled"};
        values.insert_or_assign(select.Text(0), std::move(*value));
    }
    // The loop ends on any code but a row, and only `SQLITE_DONE` means the table was read to its
    // end. After an error `values` may be partly filled.
    return code == SQLITE_DONE ? DiskResult{} : LastError();
}

DiskResult Database::WriteKey(StorageTable table, const std::string& key, const Json* value) {
    // Declared before the statement so that it is destroyed after it, since the bound text is not
    // copied. A null `value` means deletion and leaves this unused.
    const std::string text = value ? value->ToString() : "";
    Statement write(connection_.get(), value ? fmt::format("REPLACE INTO {} VALUES (?, ?)", NameOf(table))
                                             : fmt::format("DELETE FROM {} WHERE key = ?", NameOf(table)));
    write.Bind(1, key);
    if (value) write.Bind(2, text);
    return write.Step() == SQLITE_DONE ? DiskResult{} : LastError();
}

DiskResult Database::LastError() const {
    // SQLite keeps only the latest error, so this must run before another call on the connection.
    // Callers return it while their statement still exists, ahead of its finalizing.
    const int code = sqlite3_errcode(connection_.get());
    // The statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return {damaged ? DiskResult::Damaged : DiskResult::Failed, sqlite3_errmsg(connection_.get())};
}

}  // namespace fm
