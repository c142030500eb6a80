#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "scene/box/BoxConterller.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/boxes/UIShop.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The guide's chains of the gold box, the decorations and the wheel, where their play scripts do not reach.
class UIGuideDecorationsTest : public GameTest {
protected:
    /// A player whose first farm is at `level`, past every chain that would come before these.
    void Start(int level, bool sideTutorials = true) {
        if (sideTutorials) Do("sidetutorials");
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":)" + std::to_string(level) +
           R"(,"isBuy":true},{"priceLv":1,"isBuy":true}])"
           "\nput pref Game_GuideOnlineTask 1"
           "\nput pref Game_GuideWatchDouble 1"
           "\nput pref Game_GuideManager 1"
           "\nready\nwait 1");
        guide = UIGuide::Current();
    }

    void CloseFarmWindow() { Do("tap xiaoMaiTian/ClickBox\nwait 1\ntap btnBack\nwait 2"); }

    /// Shows a step of the chains as the hooks before it would.
    void ShowStep(int step) const {
        guide->ShowGuide(step, "", 1, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    }

    Ref<UIGuide> guide;
};

// A scripted run without the side tutorials meets none of them, and finds the first world as a player does who has
// been through the decoration chain: its decorations stand in the world.
TEST_F(UIGuideDecorationsTest, WithoutSideTutorialsNoneComesAndTheFirstWorldIsOpen) {
    Start(300, false);
    EXPECT_TRUE(UIMainMenuPanel::TaiziOver());
    EXPECT_TRUE(Shown("Mesh/buyNo/slot0"));
    CloseFarmWindow();
    EXPECT_FALSE(UIGuide::isGuide);
    Do("expect pref Game_GuideShopBox == null\nexpect pref openDecorate == null");
}

// A decoration built in the office before the guide came ends the first world's wait all the same: without it the
// decoration would stand hidden, and no box would ever come.
TEST_F(UIGuideDecorationsTest, ADecorationBuiltOutsideTheChainShowsTheFirstWorldsDecorations) {
    Do("put pref Game_BuildNeedInfo1 20\nput pref Game_BuildNeedInfo2 10\nput pref Guide_Turnplate_state 1");
    Start(200);
    ASSERT_FALSE(UIMainMenuPanel::TaiziOver());
    ASSERT_FALSE(Shown("Mesh/buyNo/slot1"));
    Do("tap bottom/btnAd\nwait 1\ntap btnCommon\nwait 1\ntap itemCommon/btnGet#2\nwait 4");
    EXPECT_TRUE(UIMainMenuPanel::TaiziOver());
    EXPECT_TRUE(Shown("Mesh/buyYes/slot1"));
    EXPECT_TRUE(Shown("Mesh/buyNo/slot0"));
    // The decorations are known now; the chain does not come.
    UIGuide::GuideZhuangshi();
    EXPECT_FALSE(UIGuide::isGuide);
}

// A decoration chain that starts again, after the player left it before building, makes up what the first decoration
// lacks and no more, however often it starts.
TEST_F(UIGuideDecorationsTest, AChainStartedAgainMakesUpTheGiftWithoutPilingUp) {
    Do("put pref Game_GuideZhuangshi_0 1\nput pref Game_BuildNeedInfo0 4\nput pref Guide_Turnplate_state 1");
    Start(200);
    for (int start = 0; start < 2; ++start) {
        UIGuide::GuideZhuangshi();
        EXPECT_EQ(UIGuide::guideId, 183);
        EXPECT_EQ(IGame::buildNeed[0], 10) << "start " << start;
        UIGuide::CloseGuide();
    }
    Do("expect pref Game_BuildNeedInfo0 == 10\nexpect pref openDecorate == 1");
}

// The box step points at the box in the middle of the screen: a box already out serves, and without one the step
// closes rather than hold the player before nothing.
TEST_F(UIGuideDecorationsTest, TheBoxStepTakesABoxAlreadyOutAndClosesWithoutOne) {
    Start(200);
    ShowStep(184);
    UIGuide::GuideZhuangshi4();
    EXPECT_FALSE(UIGuide::isGuide);

    ObjMgr::Instance().boxController->ShowBox(BoxConterller::kCopper);
    ShowStep(184);
    UIGuide::GuideZhuangshi3();
    UIGuide::GuideZhuangshi4();
    EXPECT_EQ(UIGuide::guideId, 185);
    EXPECT_TRUE(UIGuide::IsZhuangshiBaoxiang());
    EXPECT_EQ(ObjMgr::Instance().boxController->boxType, BoxConterller::kCopper);
    Do("expect errors == 0");
}

// The shop makes its gold box free only while the guide's step points at the shop, not whenever the last step shown
// happens to be that one.
TEST_F(UIGuideDecorationsTest, TheGoldBoxIsFreeOnlyWhileTheStepShows) {
    Start(300);
    UIMainMenuPanel& main = *IGame::GetUIMain();
    ShowStep(180);
    UIGuide::CloseGuide();
    main.BtnShop();
    EXPECT_FALSE(UIShop::canGet);
    EXPECT_FALSE(UIGuide::isGuide);
    Do("wait 1");
    main.CloseUI(main.uiShop->node);
    Do("wait 1");

    ShowStep(180);
    main.BtnShop();
    EXPECT_TRUE(UIShop::canGet);
    Do("wait 1\nexpect text This gold box is on me");
}

}  // namespace
}  // namespace fm
