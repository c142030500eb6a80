/*
 * Checks that saved progress survives a sudden kill, damage, a full disk, missing permissions and
 * a second running copy. Tests change values through Preferences and SaveFile, end frames to have
 * them written, then read save.db and backup.db from disk without going through the engine. The
 * save is opened at first use, not when the engine starts, so a test can change permissions
 * between Start and Storage::Open. A notice is handed out once, so the order of the TakeNotice
 * calls matters.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

/// While it lives a folder and its files have only those permissions. Root, which ignores them, becomes a guest.
class Restricted {
public:
    // Opens the parent folder to other users first, so that the guest can still reach this one.
    // Giving up root comes last, because the guest may not change permissions on root's files.
    Restricted(std::string folder, fs::perms permissions) : folder_(std::move(folder)) {
        fs::permissions(fs::path(folder_).parent_path(), fs::perms{0755});
        for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, permissions);
        fs::permissions(folder_, fs::perms{0555});
        EXPECT_TRUE(!isRoot_ || seteuid(kGuest) == 0);
    }
    // Works backwards: root must be regained before the permissions can be changed.
    ~Restricted() {
        EXPECT_TRUE(!isRoot_ || seteuid(0) == 0);
        fs::permissions(folder_, fs::perms::owner_all);
        for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, fs::perms{0644});
    }

private:
    static constexpr uid_t kGuest = 65534;
    // Taken before the constructor's body runs. Asked in the destructor, geteuid would answer with
    // the guest.
    const bool isRoot_ = geteuid() == 0;
    std::string folder_;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class StorageTest : public EngineTest {
protected:
    void Start() {
        EngineOptions options = DefaultOptions();
        options.saveDir = folder;
        Restart(options);
    }

    /// Leaves a save of many pages, with no engine running.
    void PlayAndQuit(int coins) {
        Start();
        Preferences::SetInt("coins", coins);
        // As text, 9000 sevens with commas take about 18,000 bytes, so damage of a few thousand
        // bytes hits stored data and "7,7,7" can be found in the file.
        SaveFile::Save("fields", List<int>(9000, 7));
        engine->Quit();
        Restart(DefaultOptions());
    }

    // If the read fails the reason is returned in place of the number, so a failed comparison
    // shows it.
    std::string CoinsIn(const std::string& file) const {
        SaveContents contents;
        const DiskResult read = Database::Read(file, contents);
        return read ? contents.Of(StorageTable::Preferences)["coins"].ToString() : read.reason;
    }

    /// Writes a frame's number in three places for ever, and reports each frame that has ended.
    [[noreturn]] void PlayUntilKilled(int report) {
        Start();
        for (int frame = Preferences::GetInt("first") + 1;; ++frame) {
            // The writes go from "first" to "last", so a save holding part of a frame shows
            // unequal numbers. The report is sent after RunFrames has written the frame, so a
            // reported frame must be on disk.
            Preferences::SetInt("first", frame);
            SaveFile::Save("many", List<int>(1500, frame));
            Preferences::SetInt("last", frame);
            RunFrames();
            if (write(report, &frame, sizeof frame) < 0) _exit(1);
            // Pauses at every seventh frame, which renews the backup, so that a kill can land in
            // that work too.
            engine->SetPaused(frame % 7 == 0);
            engine->SetPaused(false);
        }
    }

    const std::string folder = tempDir + "/save";
    const std::string database = folder + "/save.db";
    const std::string backup = folder + "/backup.db";
};

TEST_F(StorageTest, KilledAtAnyMomentItReopensAtTheEndOfAWholeFrame) {
    Random random(3);
    int reported = 0;
    for (int round = 0; round < 40; ++round) {
        // The parent lets go of the save folder before the fork, or the child would be refused as
        // a second copy.
        Restart(DefaultOptions());
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(pipeEnds[1]);
        // If the parent kept its writing end open, the loop that drains the pipe would wait for
        // ever.
        close(pipeEnds[1]);
        // The early rounds die while the save is being made or opened, the others while frames run.
        if (round >= 10) std::ignore = read(pipeEnds[0], &reported, sizeof reported);
        usleep(random.Range(0, 1 + round * 1000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &reported, sizeof reported) > 0) continue;
        close(pipeEnds[0]);
        // Rounds 0 to 8 leave their interrupted save to the next child. Round 9 is the first one
        // checked.
        if (round < 9) continue;

        Start();
        const int frame = Preferences::GetInt("first");
        ASSERT_EQ(Storage::Open(), std::nullopt);
        ASSERT_EQ(Storage::TakeNotice(), std::nullopt);
        // The frame can be ahead of the report if the kill fell between writing and reporting. If
        // no frame was saved, all three values read as 0 and still agree.
        ASSERT_GE(frame, reported);
        ASSERT_EQ(Preferences::GetInt("last"), frame);
        ASSERT_EQ(SaveFile::Load("many", List<int>(1500, 0)), List<int>(1500, frame));
    }
}

TEST_F(StorageTest, AFrameIsWrittenAtItsEndAndAPauseRenewsTheBackup) {
    PlayAndQuit(1);
    Start();
    Preferences::SetInt("coins", 2);
    EXPECT_EQ(CoinsIn(database), "1");
    RunFrames();
    EXPECT_EQ(CoinsIn(database), "2");
    EXPECT_EQ(CoinsIn(backup), "1");
    engine->SetPaused(true);
    EXPECT_EQ(CoinsIn(backup), "2");
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndTheBackupTakesOver) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(1); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 3000); },
        [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\0'); },
        [](std::string& bytes) { bytes.replace(bytes.find("7,7,7"), 3, 3, '\0'); },
    };
    // Serves as the coins and as the number of the damaged file, since each round sets one more
    // file aside.
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        PlayAndQuit(number);
        std::string bytes = ReadFile(database);
        damage(bytes);
        std::ofstream(database, std::ios::binary) << bytes;

        Start();
        EXPECT_EQ(Preferences::GetInt("coins"), number);
        EXPECT_EQ(Storage::TakeNotice(), StorageNotice::RestoredFromBackup);
        EXPECT_EQ(Storage::TakeNotice(), std::nullopt);
        EXPECT_TRUE(ReadFile(folder + "/damaged-" + std::to_string(number) + ".db") == bytes);
        EXPECT_EQ(CoinsIn(database), std::to_string(number));
    }
}

TEST_F(StorageTest, WithoutASoundBackupItStartsAnewAndKeepsBothFiles) {
    PlayAndQuit(1);
    std::ofstream(database) << "first";
    std::ofstream(backup) << "second";
    Start();
    EXPECT_EQ(Storage::TakeNotice(), StorageNotice::StartedAnew);
    EXPECT_FALSE(Preferences::Has("coins"));
    // The backup becomes damaged-1 and the database damaged-2.
    EXPECT_EQ(ReadFile(folder + "/damaged-1.db") + ReadFile(folder + "/damaged-2.db"), "secondfirst");
}

TEST_F(StorageTest, AFailedWriteIsToldOnceAndRetried) {
    PlayAndQuit(1);
    Start();
    // Opens the save before the disk fills up, so that writing fails and not opening.
    ASSERT_EQ(Storage::Open(), std::nullopt);
    {
        const FullDisk fullDisk;
        Preferences::SetInt("coins", 2);
        RunSeconds(5);
        engine->SetPaused(true);
        engine->SetPaused(false);
    }
    EXPECT_EQ(Storage::TakeNotice(), StorageNotice::WriteFailed);
    EXPECT_EQ(Storage::TakeNotice(), std::nullopt);
    EXPECT_EQ(CoinsIn(database), "1");
    EXPECT_EQ(CoinsIn(backup), "1");
    // The value is not set again: the 2 is still pending, and a retry writes it.
    RunSeconds(3);
    EXPECT_EQ(CoinsIn(database), "2");
}

TEST_F(StorageTest, AReadOnlySaveIsPlayedAndWrittenOnceItCanBe) {
    PlayAndQuit(1);
    Start();
    {
        const Restricted readOnly(folder, fs::perms{0444});
        EXPECT_EQ(Storage::Open(), std::nullopt);
        Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
        RunFrames();
    }
    EXPECT_EQ(Storage::TakeNotice(), StorageNotice::WriteFailed);
    RunSeconds(3);
    EXPECT_EQ(CoinsIn(database), "2");
}

TEST_F(StorageTest, ASaveThatCannotBeReadIsRefusedAndNeverWritten) {
    PlayAndQuit(1);
    Start();
    {
        const Restricted unreadable(folder, fs::perms::none);
        EXPECT_NE(Storage::Open().value_or("").find("cannot be read"), std::string::npos);
    }
    // The refusal outlasts its cause: the files are readable again here, yet the 2 does not reach
    // them.
    Preferences::SetInt("coins", 2);
    engine->Quit();
    EXPECT_EQ(CoinsIn(database), "1");
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    PlayAndQuit(1);
    Start();
    ASSERT_EQ(Storage::Open(), std::nullopt);
    SaveContents contents;
    const SaveFolder::Opened second = SaveFolder(folder).Open(contents);
    EXPECT_NE(second.refusal.value_or("").find("already running"), std::string::npos);
}

}  // namespace
}  // namespace fm
