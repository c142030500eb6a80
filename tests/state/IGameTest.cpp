/*
 * Runs the game on preferences written beforehand and checks what IGame restores, resets or
 * defaults from them, then calls its setters and reads back the static fields and the stored keys.
 * The preferences must be put before the first frames run, because the state is built from them
 * there. Game_Space holds the time of the last start, and whether that is the driver's day decides
 * if the daily counts survive.
 */
#include "engine/storage/Preferences.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// On the driver's first day, an hour after the last start.
constexpr const char* kSameDay = "put pref Game_Space \"2026-01-05 08:00:00\"";

using IGameTest = GameTest;

TEST_F(IGameTest, TheFirstStartEverBeginsADay) {
    Do("ready");
    EXPECT_TRUE(IGame::isSpacing);
    EXPECT_EQ(IGame::daysLogin, 1);
    EXPECT_EQ(IGame::worldIdCur, 1);
    EXPECT_EQ(IGame::AwakeNumber, 1);
    EXPECT_TRUE(IGame::canGetRewardSubscribe);
    for (const int stock : IGame::stock) EXPECT_EQ(stock, 20);
    // The start stores its own time, which the next start compares its day with.
    EXPECT_EQ(Preferences::GetString("Game_Space"), "2026-01-05 09:00:00");
}

TEST_F(IGameTest, TheSameDayRestoresTheTimeRewards) {
    Do(kSameDay);
    // 601 seconds is just past the marks of the first two rewards, 300 and 600, and short of the
    // third at 1200.
    Do("put pref Game_DaysLogin 3\nput pref Game_GameTime 601\nput pref Game_CanGetReward0 2\nput pref "
       "Game_HasGetToday 1");
    RunFrames();
    EXPECT_FALSE(IGame::isSpacing);
    EXPECT_EQ(IGame::daysLogin, 3);
    EXPECT_TRUE(IGame::hasGetToday);
    // 5 and 10 minutes have passed, and the first was collected.
    EXPECT_EQ(IGame::states[0], IGame::kRewardCollected);
    EXPECT_EQ(IGame::states[1], IGame::kRewardReady);
    EXPECT_EQ(IGame::states[2], IGame::kRewardWaiting);
    // Reward 1 came due from the elapsed time alone, and its new state has to be written back.
    EXPECT_EQ(Preferences::GetInt("Game_CanGetReward1"), IGame::kRewardReady);
    EXPECT_TRUE(IGame::CanGet());
    EXPECT_FALSE(IGame::isOver());
    // Compared with the running gameTime and not with 601, since the frames add to it.
    EXPECT_FLOAT_EQ(IGame::GetNearTime(), 1200 - IGame::gameTime);
}

TEST_F(IGameTest, ANewDayClearsTheDaysCounts) {
    // A month earlier on the same day of the month, so comparing only the day number would miss
    // the change.
    Do("put pref Game_Space \"2025-12-05 10:00:00\"\nput pref Game_DaysLogin 3\nput pref Game_GameTime 601");
    Do("put pref Game_CanGetReward0 2\nput pref Game_HasGetToday 1\nput pref Game_ShowBoxNumber1 4");
    RunFrames();
    EXPECT_TRUE(IGame::isSpacing);
    EXPECT_EQ(IGame::daysLogin, 4);
    EXPECT_LT(IGame::gameTime, 1);
    EXPECT_EQ(IGame::states[0], IGame::kRewardWaiting);
    EXPECT_FALSE(IGame::hasGetToday);
    EXPECT_EQ(IGame::boxNumber[1], 0);
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Preferences::GetInt("Game_ShowBoxNumber1", -1), 0);
}

TEST_F(IGameTest, BadStoredValuesAreLoggedAndDefaultedAndTheGoodOnesKept) {
    // Five of these values are out of range: level 999, experience -2, stock -5, world 0 and VIP
    // -1. Each one logs one error and is defaulted by itself, so the 5 and the 55 next to them
    // stay.
    Do("put pref Game_UpgradeLv_3 999\nput pref Game_UpgradeLv_4 5\nput pref Game_UpgradeExp_4 -2");
    Do("put pref Game_Stock2 -5\nput pref Game_Stock3 55\nput pref Game_WorldLevel 0\nput pref Game_VIP_1_2 -1");
    RunFrames();
    EXPECT_EQ(IGame::upgradeLv[3], 0);
    EXPECT_EQ(IGame::upgradeLv[4], 5);
    EXPECT_EQ(IGame::upgradeExp[4], 0);
    EXPECT_EQ(IGame::stock[2], 20);
    EXPECT_EQ(IGame::stock[3], 55);
    EXPECT_EQ(IGame::worldIdCur, 1);
    EXPECT_EQ(IGame::vipLv[1][2], 0);
    EXPECT_EQ(State("errors"), 5);
}

TEST_F(IGameTest, StocksGrowOnlyBelowTheirTop) {
    RunFrames();
    IGame::stock[1] = 199;
    IGame::stock[2] = 200;
    // The top is compared before adding and does not cut the result: 199 is below 200, so all 5 go
    // in and give 204, while 200 takes nothing.
    IGame::AddStock(1, 5, false);
    IGame::AddStock(2, 5, true);
    EXPECT_EQ(IGame::stock[1], 204);
    EXPECT_EQ(IGame::stock[2], 200);
    EXPECT_EQ(Preferences::GetInt("Game_Stock1"), 204);
    // No farm is open.
    IGame::stock[0] = 3;
    EXPECT_FALSE(IGame::Instance().StockNotEnough());
    IGame::ResetStock();
    EXPECT_EQ(Preferences::GetInt("Game_Stock0"), 20);
}

TEST_F(IGameTest, ResetingTheTimeRewardsMakesTheFirstDue) {
    Do(kSameDay);
    // Reward 0 is collected and reward 1 is ready, so the reset has to undo both states.
    Do("put pref Game_CanGetReward0 2\nput pref Game_CanGetReward1 1");
    RunFrames();
    IGame::SetStateNormal();
    // Exactly the first reward's mark, so the next frames find it due while the second, at 600,
    // still waits.
    EXPECT_EQ(IGame::gameTime, 300);
    RunFrames();
    EXPECT_EQ(IGame::states[0], IGame::kRewardReady);
    EXPECT_EQ(IGame::states[1], IGame::kRewardWaiting);
}

TEST_F(IGameTest, TheWorldLevelIsStored) {
    RunFrames();
    IGame::SetWorldLevelCur(4);
    EXPECT_EQ(Preferences::GetInt("Game_WorldLevel"), 4);
    IGame::SetLoginEvery();
    EXPECT_EQ(Preferences::GetInt("Game_LoginEveryDays"), 1);
    EXPECT_EQ(Preferences::GetInt("Game_HasGetToday"), 1);
}

TEST_F(IGameTest, TheRecommendedOfferAlsoRemovesAds) {
    RunFrames();
    IGame::SetRecommend();
    EXPECT_TRUE(IGame::isRecommend);
    EXPECT_TRUE(IGame::noAds);
    EXPECT_EQ(Preferences::GetInt("Game_NoAds"), 1);
}

TEST_F(IGameTest, TheRatingIsAskedForOnceADayAfterTenMinutesFromTheSecondDay) {
    Do(kSameDay);
    // 700 seconds is past the ten minutes, so it is the day count of 1 that holds the question
    // back.
    Do("put pref Game_DaysLogin 1\nput pref Game_GameTime 700");
    RunFrames();
    IGame::Instance().ShowGoodGame();
    RunSeconds(2.1);
    EXPECT_EQ(Preferences::GetInt("Game_StarShowTime"), 0);

    IGame::daysLogin = 2;
    IGame::Instance().ShowGoodGame();
    // The question is counted about two seconds after the call: not yet at 1.9 seconds, but at
    // 2.1.
    RunSeconds(1.9);
    EXPECT_EQ(Preferences::GetInt("Game_StarShowTime"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Preferences::GetInt("Game_StarShowTime"), 1);
    EXPECT_EQ(Preferences::GetInt("Game_StarShowToday"), 1);

    // The day and the play time still allow it, so it is the mark for today that stops a second
    // question.
    IGame::Instance().ShowGoodGame();
    RunSeconds(2.1);
    EXPECT_EQ(Preferences::GetInt("Game_StarShowTime"), 1);
}

}  // namespace
}  // namespace fm
