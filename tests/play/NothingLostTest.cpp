#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <regex>
#include <string>

#include <malloc.h>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Database.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#ifdef __SANITIZE_ADDRESS__
// The address checker's own count of what is allocated, which GCC offers without a header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// A full disk, a clock moved ten years either way and a long day of play: the game goes on through each, and nothing
// that was stored is lost.

namespace fm {
namespace {

/// A named farm, which is offered its offline earnings, and three farms open.
constexpr std::string_view kThreeFarms =
    "put save isFirstChangeKey false\n"
    R"(put save farmInfoSaveDataKey [{"isBuy":true},{"isBuy":true},{"isBuy":true}])";

/// Ten years of 365 days.
constexpr double kTenYears = 315'360'000;

class NothingLost : public GameTest {
protected:
    /// A world with three farms open and a crowd coming, once its first minutes have been played.
    void PlayAWhile() { Do(std::string(kThreeFarms) + "\nready\nplay 120"); }

    std::string Stored(std::string_view key) {
        return Ptr(Do("get pref " + std::string(key)).Find("value"))->ToString();
    }

    /// The coins in a database file, as it stands on the disk.
    static std::string CoinsOnDisk(const std::string& file) {
        SaveContents contents;
        const DiskResult read = Database::Read(file, contents);
        if (!read) return "unreadable: " + read.reason;
        const auto found = contents.Of(StorageTable::Preferences).find("Game_NewSave_Coin");
        return found == contents.Of(StorageTable::Preferences).end() ? "absent" : found->second.ToString();
    }

    /// Fails for a visible text that shows a count or time below zero.
    void ExpectNoNegativeFigures(std::string_view when) {
        static const std::regex kNegative(R"((^|[^\w-])-\d)");
        const Json screen = Do("screen");
        for (const Json& text : *Ptr(screen.Find("texts"))->As<Json::Items>()) {
            const std::string shown = *Ptr(text.Find("text"))->As<std::string>();
            EXPECT_FALSE(std::regex_search(shown, kNegative)) << when << ": " << shown;
        }
    }

    int DaysLogin() {
        const Json reply = Do("get pref Game_DaysLogin");
        const Json* days = reply.Find("value");
        return days && days->As<std::int64_t>() ? static_cast<int>(*days->As<std::int64_t>()) : -1;
    }

    void ExpectSoundBalances(std::string_view when) {
        for (const char* balance : {"coins", "gems", "incomePerMin"}) {
            const double value = State(balance);
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << when << ": " << balance << " is " << value;
        }
        EXPECT_EQ(State("faults"), 0) << when;
    }

    /// Takes what the offline page offers with its plain button, and gives the coins that it paid.
    double ClaimOffline() {
        const double before = State("coins");
        // The bot may leave a page of its own open, which has a back button too.
        Do("until visible preOfflineTimeTxt within 5\ntap backBtn\nwait 2");
        return State("coins") - before;
    }

    const std::string database = tempDir + "/save/save.db";
    const std::string backup = tempDir + "/save/backup.db";
};

// Saving fails while the disk is full: the game plays on and tells the player, the last good save stays whole on the
// disk, and once there is room again the next save holds everything.
TEST_F(NothingLost, AFullDiskKeepsTheLastGoodSaveAndTheNextSaveCatchesUp) {
    PlayAWhile();
    Do("away 1");
    const std::string lastGood = Stored("Game_NewSave_Coin");
    ASSERT_EQ(CoinsOnDisk(database), lastGood);
    ASSERT_EQ(CoinsOnDisk(backup), lastGood);
    const double salesBefore = State("sales");
    {
        const FullDisk full;
        Do("until text Check your disk within 5\nplay 30\naway 1\nplay 30");
        EXPECT_GT(State("sales"), salesBefore) << "the game stopped";
        EXPECT_NE(Stored("Game_NewSave_Coin"), lastGood);
        EXPECT_EQ(CoinsOnDisk(database), lastGood);
        EXPECT_EQ(CoinsOnDisk(backup), lastGood);
    }
    Do("wait 3");
    EXPECT_EQ(CoinsOnDisk(database), Stored("Game_NewSave_Coin"));
    Do("away 1");
    EXPECT_EQ(CoinsOnDisk(backup), Stored("Game_NewSave_Coin"));
    ExpectSoundBalances("after the disk had room again");
}

// Ten years away pays no more than the offline cap, which three hours already reach; a clock put back ten years
// offers nothing. Neither shows a figure below zero, and the game plays on.
TEST_F(NothingLost, TheClockMovedTenYearsEitherWayInAPlayedGame) {
    PlayAWhile();
    Do("away 10800");
    const double capped = ClaimOffline();
    ASSERT_GT(capped, 0);
    Do("away " + ToText(kTenYears));
    ExpectNoNegativeFigures("ten years on");
    EXPECT_LE(ClaimOffline(), capped * 1.02) << "ten years paid more than the cap";
    Do("play 60");
    ExpectNoNegativeFigures("ten years on, played");
    ExpectSoundBalances("ten years on");

    for (int step = 1; step <= 2; ++step) {
        Do("away " + ToText(-kTenYears) + "\nwait 1");
        EXPECT_EQ(ErrorOf("expect not visible OfflinePanel"), "") << "a clock put back offered offline earnings";
        ExpectNoNegativeFigures("ten years back");
        Do("play 60");
        ExpectNoNegativeFigures("ten years back, played");
        ExpectSoundBalances("ten years back");
    }
}

// A game started with its clock ten years on, and then ten years before its save, as with `--clock`: each start is one
// new day of play, whose offline earnings keep to their cap.
TEST_F(NothingLost, StartsWithTheClockTenYearsEitherWay) {
    const std::string claim = "until visible backBtn within 5\ntap backBtn\nwait 2\n";
    ASSERT_TRUE(RunApart(std::string(kThreeFarms) + "\nready\nplay 120\naway 10800\n" + claim + "quit\n"));
    const int days = DaysLogin();
    const double coins = std::stod(Stored("Game_NewSave_Coin").substr(1));
    // The boosts' stamps from ten years on lie in the future of a clock put back; that is logged.
    const std::string checks = "expect faults == 0\nplay 60\nexpect faults == 0\nexpect coins > 0\nquit\n";
    ASSERT_TRUE(RunApart("ready\n" + claim + "expect errors == 0\n" + checks, kTenYears));
    EXPECT_EQ(DaysLogin(), days + 1);
    EXPECT_LT(std::stod(Stored("Game_NewSave_Coin").substr(1)), coins * 3) << "ten years paid more than the cap";
    ASSERT_TRUE(RunApart("ready\nwait 5\nexpect not visible OfflinePanel\n" + checks, -2 * kTenYears));
    EXPECT_EQ(DaysLogin(), days + 2);

    const double stored = std::stod(Stored("Game_NewSave_Coin").substr(1));
    options.engine.clock = Time::Now().AddSeconds(kTenYears);
    Reopen();
    Do("ready");
    EXPECT_GE(State("coins"), stored) << "the coins were lost";
    ExpectNoNegativeFigures("started ten years on");
    ExpectSoundBalances("started ten years on");
    Do("play 30");
    ExpectNoNegativeFigures("started ten years on, played");
}

/// The heap in use, in bytes. The address checker holds freed memory back for a while, so it is asked itself.
double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// Game hours of the long day: one by default, 24 with FURROWMINT_LONG_DAY=1 (`./run long`).
int LongDayHours() {
    const char* full = std::getenv("FURROWMINT_LONG_DAY");
    return full && std::string(full) == "1" ? 24 : 1;
}

// Hours of play in a busy world: once the first part is over, the heap stays within a few MiB.
TEST_F(NothingLost, ALongDayOfPlayKeepsMemoryFlat) {
    constexpr double kMostGrowth = 4.0 * 1024 * 1024;
    const int hours = LongDayHours();
    // The first quarter of the short form, and the first hour of the long one, fill the pools and the crowd.
    const double warmUp = hours == 1 ? 900 : 3600;
    const double step = hours == 1 ? 900 : 3600;
    PlayAWhile();
    Do("wait " + ToText(warmUp));
    const double settled = HeapInUse();
    for (double played = warmUp; played < hours * 3600.0; played += step) {
        Do("wait " + ToText(step));
        EXPECT_LT(HeapInUse() - settled, kMostGrowth) << "after " << (played + step) / 3600 << " h";
        ExpectSoundBalances("a long day");
    }
    EXPECT_GT(State("sales"), 100);
}

}  // namespace
}  // namespace fm
