/*
 * Follows a bought campaign from purchase through expiry, restore and quit, mostly by reading
 * static fields of the main panel, the office and IGame. Main() starts the game, then Buy()
 * records the row and sets the clock going. The restore test overwrites the stored seconds and
 * stamp and calls InitAdTime() itself, while the quit test leaves restoring and storing to a
 * separate run. A row of -1 means that no campaign is owned.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/ISave.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class CampaignTest : public GameTest {
protected:
    UIMainMenuPanel& Main() {
        Do("ready");
        return *IGame::GetUIMain();
    }

    // The table holds percent and the running effect is a fraction: a row with 20 gives 0.2.
    static float RateOf(int row) { return GameDataManager::Instance().GetAllAdActivityConfigs()[row].addPassengerRate; }

    /// What the office does when a campaign is bought.
    static void Buy(int row, float seconds) {
        // The row goes into memory and into the save, and the end of a campaign is expected to set
        // both back to -1.
        UIBuildingInfo::hasBuyId = row;
        ISave::SetInt(UIBuildingInfo::kHasBuyAdIdKey, row);
        UIMainMenuPanel::AddAdTime(row, seconds);
    }
};

TEST_F(CampaignTest, ABoughtCampaignSpeedsArrivalsUntilItsTimeRunsOut) {
    Main();
    Buy(2, 5);
    EXPECT_TRUE(IGame::hasAd);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::addAdEffect, RateOf(2) / 100);
    EXPECT_GT(UIMainMenuPanel::addAdTimeMax, 0);
    RunSeconds(4);
    EXPECT_GT(UIMainMenuPanel::addAdTimeCur, 0);
    RunSeconds(1.5);
    EXPECT_EQ(UIMainMenuPanel::addAdTimeCur, 0);
    EXPECT_FALSE(IGame::hasAd);
    EXPECT_EQ(UIMainMenuPanel::addAdEffect, 0);
    EXPECT_EQ(UIBuildingInfo::hasBuyId, -1) << "the office offers a new campaign";
    EXPECT_EQ(ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, 0), -1);
}

TEST_F(CampaignTest, ARestoredCampaignCountsTheTimeAwayAndEndsWhenItIsUsedUp) {
    struct Case {
        int secondsLeft;
        double secondsAway;
        bool runs;
    };
    for (const Case& c : {Case{100, 10, true}, Case{30, 86'400, false}, Case{30, -20, true}}) {
        UIMainMenuPanel& main = Main();
        // Starts with one second, so a remainder near 90 or 30 can come only from the values
        // stored next.
        Buy(1, 1);
        ISave::SetInt("Game_AdTime", c.secondsLeft);
        ISave::SetDateTime("Game_AdTime_DateTime", Time::Now().AddSeconds(-c.secondsAway));
        main.InitAdTime();
        EXPECT_EQ(IGame::hasAd, c.runs) << c.secondsLeft << " s left, " << c.secondsAway << " s away";
        if (c.runs) {
            EXPECT_EQ(UIBuildingInfo::hasBuyId, 1);
            // A clock set back takes nothing off and adds nothing.
            EXPECT_NEAR(UIMainMenuPanel::addAdTimeCur, c.secondsLeft - std::max(c.secondsAway, 0.0), 1);
        } else {
            EXPECT_EQ(UIBuildingInfo::hasBuyId, -1);
            EXPECT_EQ(ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, 0), -1);
        }
    }
}

TEST_F(CampaignTest, ARunningCampaignIsStoredAtQuitAndGoesOnInTheNextRun) {
    Main();
    Buy(0, 600);
    RunSeconds(10);
    // The next run restores it at start, counts it down for a minute and stores what is left when it quits.
    ASSERT_TRUE(RunApart("ready\nwait 60\nquit"));
    EXPECT_EQ(Preferences::GetInt(UIBuildingInfo::kHasBuyAdIdKey), 0);
    // 600 bought, less 10 played here and 60 there, is 530.
    EXPECT_NEAR(Preferences::GetInt("Game_AdTime"), 600 - 10 - 60, 5);
}

}  // namespace
}  // namespace fm
