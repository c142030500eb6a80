/*
 * Holds both tables in memory and carries changes to the save folder. `Put` and `Delete` alter the
 * memory and note the key; `Commit` writes the noted keys, and `Sync` also makes them outlast a
 * power cut and renews the backup. Keys stay noted until a write succeeds, so a failed one loses
 * nothing while the game runs. The static `Storage` methods pass their calls to the one
 * `StorageSystem`.
 */
#include "engine/storage/Storage.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFolder.h"

namespace fm {
namespace {

constexpr double kRetrySeconds = 2;
/// How old the backup may grow in a long game without a pause.
constexpr double kBackupSeconds = 300;

class StorageSystem : public System {
public:
    StorageSystem() : System(Phase::Storage) {
        const std::string& path = Engine::Current().Options().saveDir;
        if (!path.empty()) Open(path);
    }

    /// What was written while the scene ended is kept too.
    ~StorageSystem() override {
        if (!changed_.empty()) Sync();
    }

    void Step() override {
        const double now = Time::Real();
        // After a failure at second 10, the steps before second 12 do nothing, so a broken disk is
        // not tried in every frame.
        if (failing_ && now < nextTry_) return;
        nextTry_ = now + kRetrySeconds;
        if (now < nextBackup_) return Commit();
        // Set before the result is known: a `Sync` at second 300 puts the next at 600 even if it
        // fails, and `Commit` does the tries between.
        nextBackup_ = now + kBackupSeconds;
        Sync();
    }

    void OnPause(bool paused) override {
        if (paused) Sync();
    }

    void OnQuit() override { Sync(); }

    const Json* Find(StorageTable table, std::string_view key) const {
        const auto found = contents_.Of(table).find(key);
        return found == contents_.Of(table).end() ? nullptr : &found->second;
    }

    void Put(StorageTable table, std::string_view key, Json value) {
        // Storing an equal value is no change, so setting the same thing in every frame costs no
        // disk work.
        if (const Json* stored = Find(table, key); stored && *stored == value) return;
        NoteChange(table, key);
        contents_.Of(table).insert_or_assign(std::string(key), std::move(value));
    }

    void Delete(StorageTable table, std::string_view key) {
        // Only a key that was there is noted; its absence from the contents is what tells the
        // database to remove it.
        if (contents_.Of(table).erase(std::string(key)) > 0) NoteChange(table, key);
    }

    List<std::string> Keys(StorageTable table) const {
        List<std::string> keys;
        for (const auto& [key, value] : contents_.Of(table)) keys.push_back(key);
        return keys;
    }

    void Commit() {
        // While writes fail, it goes on even with no keys noted: the first `Sync` of a new save
        // has none, and its database must still be made.
        if (!folder_ || (changed_.empty() && !failing_)) return;
        if (Track(folder_->Write(contents_, changed_))) changed_.clear();
    }

    std::optional<std::string> refusal;
    std::deque<StorageNotice> notices;
    // Table and key of each misfit already logged.
    SaveKeys reportedMisfits;

private:
    void Open(const std::string& path) {
        folder_.emplace(path);
        const SaveFolder::Opened opened = folder_->Open(contents_);
        if (opened.notice) notices.push_back(*opened.notice);
        refusal = opened.refusal;
        // Without a folder the later writes and syncs return at once, which keeps a refused save
        // untouched.
        if (refusal) folder_.reset();
        // Runs even though nothing has changed: it makes the database of a new game, replaces one
        // that could not be used, and renews the backup.
        Sync();
    }

    void NoteChange(StorageTable table, std::string_view key) {
        // With no folder, noted keys would pile up and never be cleared.
        if (!folder_) return;
        changed_.emplace(table, key);
        synced_ = false;
    }

    void Sync() {
        if (!folder_ || synced_) return;
        DiskResult result = folder_->Write(contents_, changed_);
        if (result) result = folder_->Sync();
        // There may be no later try, so a database that has just turned out to be damaged is made anew at once.
        if (result.status == DiskResult::Damaged) result = folder_->Write(contents_, changed_);
        // On failure the keys stay noted and `synced_` stays false, so a later try covers the same
        // work.
        if (!Track(result)) return;
        changed_.clear();
        const DiskResult backup = folder_->BackUp(contents_);
        if (!backup) Log::Error("The save's backup could not be renewed: {}", backup.reason);
        // A failed backup does not count as a failing write, but it leaves `synced_` false, so the
        // next `Sync` does not return early.
        synced_ = static_cast<bool>(backup);
    }

    /// Tells the player once for each spell of failing writes.
    bool Track(const DiskResult& result) {
        if (!result && !failing_) {
            Log::Error("The save could not be written ({}); it will be tried again", result.reason);
            notices.push_back(StorageNotice::WriteFailed);
        }
        // A success ends the spell, and the next failure is told anew.
        failing_ = !result;
        return !failing_;
    }

    SaveContents contents_;
    /// Absent while the save is kept in memory only.
    std::optional<SaveFolder> folder_;
    // Keys whose value in memory may differ from the database, deleted ones included.
    SaveKeys changed_;
    /// Whether the database and the backup both hold the contents, safe from a power cut.
    bool synced_ = false;
    bool failing_ = false;
    double nextTry_ = 0;
    double nextBackup_ = kBackupSeconds;
};

StorageSystem& TheStorage() {
    return SystemOf<StorageSystem>();
}

}  // namespace

std::optional<std::string> Storage::Open() {
    return TheStorage().refusal;
}

std::optional<StorageNotice> Storage::TakeNotice() {
    // A reference, because the notice must leave the shared queue.
    std::deque<StorageNotice>& notices = TheStorage().notices;
    if (notices.empty()) return std::nullopt;
    const StorageNotice notice = notices.front();
    notices.pop_front();
    return notice;
}

void Storage::Commit() {
    TheStorage().Commit();
}

std::optional<std::string> Storage::GetJson(StorageTable table, std::string_view key) {
    const Json* value = Find(table, key);
    return value ? std::optional(value->ToString()) : std::nullopt;
}

bool Storage::PutJson(StorageTable table, std::string_view key, std::string_view text) {
    std::optional<Json> value = Json::Parse(text);
    if (!value) return false;
    // Only a null at the top deletes; one inside a list or an object is stored. Text that is not
    // JSON has already returned and left the old value alone.
    if (value->As<std::monostate>()) {
        Delete(table, key);
    } else {
        Put(table, key, std::move(*value));
    }
    return true;
}

const Json* Storage::Find(StorageTable table, std::string_view key) {
    return TheStorage().Find(table, key);
}

void Storage::Put(StorageTable table, std::string_view key, Json value) {
    TheStorage().Put(table, key, std::move(value));
}

void Storage::Delete(StorageTable table, std::string_view key) {
    TheStorage().Delete(table, key);
}

List<std::string> Storage::Keys(StorageTable table) {
    return TheStorage().Keys(table);
}

void Storage::ReportMisfit(StorageTable table, std::string_view key) {
    // `emplace` tells whether the pair is new, so a value that is read in every frame is logged
    // once.
    if (!TheStorage().reportedMisfits.emplace(table, key).second) return;
    Log::Error("The stored value of \"{}\" has the wrong type or shape, and counts as absent", key);
}

}  // namespace fm
