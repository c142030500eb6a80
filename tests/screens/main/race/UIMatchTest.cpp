/*
 * Runs the farm race from its offer through entry to the collected result, in a game whose first
 * farm is far enough for the race to open. Some tests set the page's fields and the stored
 * MatchKeys values and read back a rank, a fee or a reward; others let game time pass and check
 * the state the main menu reaches. The race's state lies partly in Preferences and partly in
 * static counters of UIMainMenuPanel, so tests write to both. A test that uses main or page has to
 * call Start first.
 */
#include <algorithm>
#include <string>

#include "engine/storage/Preferences.h"
#include "screens/main/race/MatchKeys.h"
#include "screens/main/race/UIMatch.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The first world with its first farm where the race opens.
class UIMatchTest : public GameTest {
protected:
    // The farm and the lines in prefs are put in before "ready", so that the game comes up with
    // them. The two panels are fetched after that, from the running game.
    void Start(std::string_view prefs = "") {
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":75,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])");
        if (!prefs.empty()) Do(prefs);
        Do("ready");
        main = IGame::GetUIMain();
        page = main->uiMatch;
    }

    /// Opens the result view of a race that has run, as its button does.
    void OpenResult() {
        main->BtnMatchOver();
        RunSeconds(0.5);
    }

    Ref<UIMainMenuPanel> main;
    Ref<UIMatch> page;
};

TEST_F(UIMatchTest, TheRankGetsBetterWithEachRaceAtALevel) {
    Start();
    struct Case {
        int levelGet, chosen, collected, best, worst;
    };
    // A level below levelGet gives rank 1 at once. At levelGet itself the range improves with the
    // races collected there: level 1 goes from 20-29 to 10-19, then 5-9, then 1. Level 2 has no
    // such steps and gives 1 to 9 after six races as after none.
    const Case cases[] = {
        {0, 0, 0, 20, 29}, {0, 0, 1, 5, 19}, {0, 0, 2, 1, 1}, {1, 0, 0, 1, 1}, {1, 1, 0, 20, 29}, {1, 1, 1, 10, 19},
        {1, 1, 2, 5, 9},   {1, 1, 3, 1, 1},  {2, 1, 0, 1, 1}, {2, 2, 0, 1, 9}, {2, 2, 6, 1, 9},
    };
    for (const Case& c : cases) {
        page->levelGet = c.levelGet;
        page->chooeseCur = c.chosen;
        Preferences::SetInt(MatchKeys::kStarRank, c.collected);
        int best = 100, worst = 0;
        // The widest range is the 15 ranks from 5 to 19. If they are drawn evenly, 400 rolls miss
        // a given end with a chance of (14/15)^400, about one in 10^12, so the exact comparison
        // below is stable.
        for (int roll = 0; roll < 400; ++roll) {
            const int rank = page->GetRank();
            best = std::min(best, rank);
            worst = std::max(worst, rank);
        }
        EXPECT_EQ(best, c.best) << "level " << c.chosen << " of " << c.levelGet << " after " << c.collected;
        EXPECT_EQ(worst, c.worst) << "level " << c.chosen << " of " << c.levelGet << " after " << c.collected;
    }
}

TEST_F(UIMatchTest, TheFeeAndTheRewardAreMinutesOfIncome) {
    Start();
    page->coinMin = 1000;
    // The first factor is a float widened to double, which makes the fee about 300.0000119. A
    // plain 300 would fall outside the few rounding steps that EXPECT_DOUBLE_EQ allows.
    const double fees[] = {1000 * static_cast<double>(0.3f), 500, 1000};
    for (int level = 0; level < 3; ++level) {
        page->chooeseCur = level;
        EXPECT_DOUBLE_EQ(page->GetEnterCoin(), fees[level]);
        EXPECT_DOUBLE_EQ(page->GetReward(level), 1000.0 * (level + 3));
    }
}

TEST_F(UIMatchTest, ARaceRunIsPaidOnceHoweverItIsClaimed) {
    Start("put pref Game_MatchOver 1");
    OpenResult();
    const double reward = page->GetReward(0);
    ASSERT_GT(reward, 0);
    const double before = State("coins");
    // The first close collects the reward. The second close and the callback of a watched advert
    // come after it and must find nothing left to pay, so three claims raise the star rank by 1.
    page->BtnClose();
    page->BtnClose();
    page->WatchAdCallBack(true);
    RunSeconds(3);
    const double gained = State("coins") - before;
    EXPECT_GE(gained, reward);
    EXPECT_LT(gained, reward + Data::saleMin) << "only three seconds of sales come on top";
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kStarRank), 1);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kMatchOver), 0);
    EXPECT_TRUE(main->isTiming);

    // Its button is gone, and the page opened on a result again pays nothing.
    OpenResult();
    page->BtnClose();
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kStarRank), 1);
}

// What the fee pays for and what the race pays are stored in the frame in which the coins change, so that a crash
// neither takes one without the other nor leaves an old offer or an unpaid race to come back.
TEST_F(UIMatchTest, EnteringAndCollectingAreStoredWithTheCoins) {
    Start();
    Do("grant coins 100000");
    // One reads the balance as it was last written, the other the live one. They agree after a
    // change only if that change has been stored.
    const auto stored = [] { return std::stod(Preferences::GetString(PlayerMgr::kCoinKey, "0")); };
    const auto coins = [] { return PlayerMgr::Instance().GetItemNum(Item::Coin); };
    // With the counter at its limit, the next second brings up the offer; otherwise the test would
    // have to run through all of matchShowTime.
    UIMainMenuPanel::matchCount = main->matchShowTime;
    RunSeconds(1);
    ASSERT_TRUE(main->isDuring);
    // Any value but 0 will do here: it stands for an offer under way, and the 0 expected after the
    // entry shows that it was cleared.
    Preferences::SetFloat(MatchKeys::kDuringCount, 30);
    main->BtnMatch();
    RunSeconds(0.5);
    page->BtnEnter();
    ASSERT_TRUE(UIMainMenuPanel::isMatching);
    EXPECT_EQ(Preferences::GetFloat(MatchKeys::kDuringCount), 0);
    EXPECT_GT(Preferences::GetFloat(MatchKeys::kMatchingCount), 0);
    EXPECT_NEAR(stored(), coins(), 0.01);

    UIMainMenuPanel::matchingCount = UIMainMenuPanel::matchingTime;
    RunSeconds(1);
    ASSERT_EQ(Preferences::GetInt(MatchKeys::kMatchOver), 1);
    OpenResult();
    const double before = coins();
    page->BtnClose();
    // No time runs between the two readings, so no sales mix in and the gain can be compared
    // exactly.
    EXPECT_DOUBLE_EQ(coins(), before + page->GetReward(0));
    EXPECT_NEAR(stored(), coins(), 0.01);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kMatchOver), 0);
}

TEST_F(UIMatchTest, RankOneUnlocksTheNextLevelOnlyAtTheHighestOpen) {
    // Two collected races at level 0 make the rank 1, as in the table of the first test, and this
    // is the highest open level. Collecting therefore opens level 1 and starts its star rank at 0,
    // while the chosen level stays 0.
    Start("put pref Game_MatchOver 1\nput pref Game_StarRank 2");
    OpenResult();
    EXPECT_EQ(page->rankGet, 1);
    page->BtnClose();
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kLevelGet), 1);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kStarRank), 0);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kChooese), 0);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kMatchOver), 0) << "settled before the unlock popup shows";
    EXPECT_EQ(Preferences::GetString(MatchKeys::kLastRank), "1");

    // Below the highest open level the rank is 1 and nothing more opens.
    RunSeconds(1);
    Preferences::SetInt(MatchKeys::kMatchOver, 1);
    OpenResult();
    EXPECT_EQ(page->rankGet, 1);
    page->BtnClose();
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kLevelGet), 1);
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kStarRank), 1);
}

// The cross of the page says "later" on the entry view; on the result view it only closes the page.
TEST_F(UIMatchTest, OnlyTheEntryViewReportsItsLaterButton) {
    Start("put pref Game_MatchOver 1");
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view);
        main->OpenUI(page->node);
        page->OpenUI(view);
        RunSeconds(0.5);
        // Takes away the events sent by opening the page, so that the expectation below sees what
        // the tap itself sends.
        Do("events");
        Do("tap btnShut");
        RunSeconds(0.5);
        EXPECT_FALSE(page->node->IsActive());
        Do(view == 0 ? "expect event farm_race_ui_new" : "expect not event farm_race_ui_new");
    }
    EXPECT_EQ(Preferences::GetInt(MatchKeys::kMatchOver), 1) << "closed, not collected";
}

TEST_F(UIMatchTest, TheOfferWaitsForTheTutorialAndForOpenWindows) {
    Start();
    UIGuide::isGuide = true;
    UIMainMenuPanel::matchCount = 10;
    RunSeconds(5);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::matchCount, 10);
    UIGuide::isGuide = false;

    // Half a second short of the offer, so the three seconds with the page open would be more than
    // enough if the open window did not hold it back.
    UIMainMenuPanel::matchCount = main->matchShowTime - 0.5f;
    main->OpenUI(page->node);
    RunSeconds(3);
    EXPECT_FALSE(main->isDuring);
    main->CloseUI(page->node);
    RunSeconds(0.4);
    EXPECT_FALSE(main->isDuring);
    RunSeconds(1.2);
    EXPECT_TRUE(main->isDuring) << "about a second after the window has gone";
}

TEST_F(UIMatchTest, BelowTheFirstFarmsLevelTheRaceIsLocked) {
    // Start is left out because its save holds a farm at price level 75. The wait goes five
    // seconds past the time of an offer, so a missing offer is due to the lock and not to the
    // clock.
    Do("ready");
    RunSeconds(IGame::GetUIMain()->matchShowTime + 5);
    EXPECT_FALSE(IGame::GetUIMain()->isTiming);
    EXPECT_FALSE(IGame::GetUIMain()->isDuring);
    Do("expect not visible btnMatch");
}

}  // namespace
}  // namespace fm
