#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/login/UILogin.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class DailyLoginTest : public GameTest {
protected:
    /// Opens the popup from the main screen's button, as a player would.
    UILogin& OpenLogin() {
        Do("ready\nwait 1\ntap btnLoginEvery\nwait 1");
        return *IGame::GetUIMain()->uiLogin;
    }
};

TEST_F(DailyLoginTest, PressesDuringTheClaimAreIgnoredAndItPaysOnce) {
    UILogin& login = OpenLogin();
    Do("tap btnReward\nwait 0.5");
    ASSERT_TRUE(login.isMoving);
    // The buttons are grey and disabled by now; a second press must not pay again, nor close the popup.
    login.BtnReward();
    login.BtnClosePage0();
    login.BtnInfo();
    EXPECT_TRUE(login.node->IsActive());
    EXPECT_FALSE(Shown(login.page1));
    Do("wait 6");
    EXPECT_FALSE(login.isMoving);
    EXPECT_EQ(State("gems"), 30);
    EXPECT_EQ(IGame::loginEveryDays, 1);
    EXPECT_TRUE(IGame::hasGetToday);

    // On the same day the popup offers nothing and a claim only closes it.
    IGame::GetUIMain()->OpenUI(login.node);
    login.Open();
    EXPECT_FALSE(Shown(login.btnReward->node));
    EXPECT_FALSE(Shown(login.btnWatch->node));
    EXPECT_TRUE(Shown(login.waterNext));
    EXPECT_FALSE(Shown(login.waterNum));
    EXPECT_TRUE(Shown(login.items[0]->complete));
    EXPECT_FALSE(Shown(login.items[1]->complete));
    login.BtnReward();
    Do("wait 1");
    EXPECT_FALSE(login.node->IsActive());
    EXPECT_EQ(IGame::loginEveryDays, 1);
}

TEST_F(DailyLoginTest, AFailedAdChangesNothingAndEachOpeningForgetsTheMultiplier) {
    UILogin& login = OpenLogin();
    login.WatchSuccess(false);
    EXPECT_FALSE(login.isMoving);
    EXPECT_EQ(login.watched, 1);
    login.watched = 3;
    login.Open();
    EXPECT_EQ(login.watched, 1);
}

TEST_F(DailyLoginTest, TheLastDayKeepsItsPictureAndFinishesTheLadder) {
    Do("put pref Game_LoginEveryDays 14");
    UILogin& login = OpenLogin();
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    ASSERT_TRUE(sprites && sprites->loginReward.HasIndex(14));
    EXPECT_EQ(login.rewardNext->GetSprite(), sprites->loginReward[14]);
    EXPECT_EQ(login.daysLv->Content(), "lv.15");
    // Rows 0, 4, 8 and 12 begin a row of the ladder, and nothing joins them to the one before.
    for (int i = 0; i < login.items.Count(); ++i) EXPECT_EQ(Shown(login.items[i]->ima), i % 4 != 0) << i;

    Do("tap btnReward\nwait 0.5");
    EXPECT_FALSE(Shown(login.waterNext)) << "no further day follows";
    Do("wait 3");
    EXPECT_EQ(login.daysLv->Content(), "lv.16");
    EXPECT_EQ(login.rewardNext->GetSprite(), sprites->loginReward[14]);
    Do("wait 3");
    EXPECT_EQ(State("gems"), 80);
    EXPECT_EQ(IGame::loginEveryDays, 15);

    IGame::GetUIMain()->OpenUI(login.node);
    login.Open();
    EXPECT_FALSE(Shown(login.btnReward->node));
    EXPECT_FALSE(Shown(login.waterNext));
    EXPECT_EQ(login.daysLv->Content(), "lv.15");
}

}  // namespace
}  // namespace fm
