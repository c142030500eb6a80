/*
 * Follows the free manager offer behind a button of the main screen: the wait for it, its two
 * minutes, its popup, the daily limit and the tutorial's own offer. Each test begins with Start(),
 * which stores a farm and the tutorial flag before the game comes up, then sets the day's count
 * and fetches the panel. The panel's managerTime measures the wait, and the static managerFlow
 * holds what is left of a running offer, also across worlds.
 */
#include <gtest/gtest.h>

#include "foundation/save/ISave.h"
#include "scene/box/BoxConterller.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class FreeManagerOfferTest : public GameTest {
protected:
    /// The first farm where managers open, and the manager tutorial reached.
    void Start(int shownToday = 0) {
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":250,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
           R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])");
        Do("put pref Game_GuideManager 1\nready");
        // The first start of the day has cleared the count.
        ISave::SetInt("Game_WatchManagerNumber", shownToday);
        main = UIMainMenuPanel::Current();
    }
    bool ButtonShown() const { return main->timeManagerNode->IsActive(); }

    Ref<UIMainMenuPanel> main;
};

TEST_F(FreeManagerOfferTest, AnOfferRunsOutClosingItsPopupAndForgettingItsManager) {
    Start();
    // The length of the wait is drawn, so this waits for the button itself, with a limit.
    Do("until visible timeManagerNode within 181");
    EXPECT_FLOAT_EQ(main->curTimeMax, 0) << "the next wait is drawn once this offer is over";
    main->BtnTimeManagerNode();
    Do("wait 1");
    ASSERT_TRUE(main->uiWatchManager->node->IsActive());
    EXPECT_GE(ISave::GetInt(UIWatchManager::kPersonKey, -1), 0);

    // One second has passed since the button showed, so this ends at 120.5 s, just past the
    // offer's end.
    Do("wait 119.5");
    EXPECT_FALSE(ButtonShown());
    EXPECT_FLOAT_EQ(UIMainMenuPanel::managerFlow, 0);
    EXPECT_FALSE(main->uiWatchManager->node->IsActive());
    EXPECT_EQ(ISave::GetInt(UIWatchManager::kPersonKey, 0), -1);
    // An offer that nobody took still counts towards the day.
    EXPECT_EQ(ISave::GetInt("Game_WatchManagerNumber", 0), 1);
}

TEST_F(FreeManagerOfferTest, ARunningOfferKeepsItsButtonInTheNextWorld) {
    Start();
    Do("until visible timeManagerNode within 181\nwait 30\nworld 2\nready");
    // Fetched again, because the panel kept by Start() belongs to the world just left.
    main = UIMainMenuPanel::Current();
    Do("wait 1");
    EXPECT_TRUE(ButtonShown());
    // 120 s less 30 and 1 leaves 89.
    EXPECT_NEAR(UIMainMenuPanel::managerFlow, 89, 3);
    main->ManagerOver();
    EXPECT_FALSE(ButtonShown());
}

TEST_F(FreeManagerOfferTest, NoOfferAfterTheDaysLastNorWhileTheGoldBoxIsOut) {
    Start(5);
    Do("wait 200");
    EXPECT_FALSE(ButtonShown()) << "five a day";
    ISave::SetInt("Game_WatchManagerNumber", 0);

    const Ref<BoxConterller> box = ObjMgr::Current()->boxController;
    box->isBox = true;
    box->boxType = BoxConterller::kGold;
    const float waited = main->managerTime;
    Do("wait 10");
    EXPECT_FLOAT_EQ(main->managerTime, waited) << "the wait stands still while the gold box is out";
    // Only the type changes and the box stays out, so it is the gold one that holds the wait.
    box->boxType = BoxConterller::kWood;
    Do("until visible timeManagerNode within 181");
}

TEST_F(FreeManagerOfferTest, TheTutorialsManagerShowsWithoutAClockUntilItIsClaimed) {
    // The day's five are used up, so this offer must come in spite of the limit.
    Start(5);
    main->ShowTimerManagerImmidiately();
    Do("wait 1\nexpect label timeManager == Free!\ntap timeManagerNode\nwait 1\ntap btnWatch\nwait 1");
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(main->uiWatchManager->isGuide);
}

}  // namespace
}  // namespace fm
