/*
 * Covers the main screen's general behaviour: popups, the wait overlay, the sliding side buttons,
 * red points, the regular save and the cross-promotion button. The tests mostly call the panel
 * directly to start a motion, let game time pass with RunSeconds() or RunFrames(), and read the
 * nodes. Touches are sent as "tap" commands, to see whether a button can be pressed and not just
 * whether it is drawn. A popup that is closing is still active but no longer shown, and several
 * tests depend on that difference.
 */
#include <string>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/widgets/MyButton.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UILoading.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class UIMainMenuPanelTest : public GameTest {
protected:
    UIMainMenuPanel& Main() {
        Do("ready");
        return *IGame::GetUIMain();
    }

    /// A popup of the screen with one button across it, which counts its clicks.
    Ref<Node> MakePopup(UIMainMenuPanel& main) {
        const Ref<RectTransform> rect = RectTransform::Create("testPopup", main.rootTop);
        rect->Fill();
        rect->node->Add<Image>();
        const Ref<MyButton> button = rect->node->Add<MyButton>();
        // The handler is registered for the whole run but points at this fixture, so the button
        // must not be clicked once the test is over.
        button->AddBtnClickEvent({Owner::WholeRun(), [this] { ++clicks; }});
        // Handed over inactive, so that switching it on is left to OpenUI().
        rect->node->SetActive(false);
        return rect->node;
    }

    int clicks = 0;
};

TEST_F(UIMainMenuPanelTest, APopupSlidesInAndFadesUpAndOutAgain) {
    UIMainMenuPanel& main = Main();
    const Ref<Node> popup = MakePopup(main);
    EXPECT_FALSE(popup->Get<AlphaGroup>()) << "a popup needs no group of its own";
    main.OpenUI(popup);
    EXPECT_TRUE(popup->IsActive());
    // Read before a frame has run: OpenUI() itself adds the missing group and puts the popup at
    // its transparent, shifted start.
    EXPECT_EQ(popup->Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(popup->Get<RectTransform>()->AnchoredPosition(), UIMainMenuPanel::kPopupOffset);
    RunSeconds(0.4);
    EXPECT_EQ(popup->Get<AlphaGroup>()->alpha, 1);
    EXPECT_EQ(popup->Get<RectTransform>()->AnchoredPosition(), Vec2(0, 0));
    Do("tap testPopup");
    EXPECT_EQ(clicks, 1);

    main.CloseUI(popup);
    RunSeconds(0.4);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(popup->Get<AlphaGroup>()->alpha, 0);
}

TEST_F(UIMainMenuPanelTest, AClosingPopupSwallowsTouchesAndAskingAgainEndsItsClosing) {
    UIMainMenuPanel& main = Main();
    const Ref<Node> popup = MakePopup(main);
    main.OpenUI(popup);
    RunSeconds(0.4);
    main.CloseUI(popup);
    // Two frames are enough for the closing to start and too few for it to finish.
    RunFrames(2);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(main.IsShown(popup));
    (void)ErrorOf("tap testPopup");
    EXPECT_EQ(clicks, 0) << "a second tap while it closes must not act";

    // Closes a popup that is already closing, then reopens it. The 0.6 s that follow outlast a
    // whole closing, so one left running would have switched the popup off by then.
    main.CloseUI(popup);
    RunFrames(2);
    main.OpenUI(popup);
    RunSeconds(0.6);
    EXPECT_TRUE(popup->IsActive()) << "the old close must not switch off the reopened popup";
    EXPECT_TRUE(main.IsShown(popup));
    EXPECT_EQ(popup->Get<AlphaGroup>()->alpha, 1);
    Do("tap testPopup");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIMainMenuPanelTest, TheWaitOverlayCountsAsAWindowAndGivesUpAfterTenSeconds) {
    UIMainMenuPanel& main = Main();
    EXPECT_FALSE(main.isOpen());
    main.BtnOpenUILoading();
    EXPECT_TRUE(main.isOpen());
    EXPECT_TRUE(IGame::ViewIsOpen());
    // Looks at 9.5 s and at 10.5 s, on either side of the limit. The overlay stops counting as
    // shown first, and its node goes inactive only after the closing, hence the further half
    // second.
    RunSeconds(9.5);
    EXPECT_TRUE(main.IsShown(main.uiLoading->node));
    RunSeconds(1);
    EXPECT_FALSE(main.IsShown(main.uiLoading->node));
    RunSeconds(0.5);
    EXPECT_FALSE(main.uiLoading->node->IsActive());
    EXPECT_FALSE(main.isOpen());

    main.BtnOpenUILoading();
    RunSeconds(5);
    main.BtnOpenUILoading();
    // This is 11 s after the first opening but 6 s after the second, so a count that had not
    // started afresh would have closed the overlay.
    RunSeconds(6);
    EXPECT_TRUE(main.IsShown(main.uiLoading->node)) << "opening it again starts the count afresh";
    main.BtnCloseUILoading();
    RunSeconds(0.5);
    EXPECT_FALSE(main.uiLoading->node->IsActive());
}

TEST_F(UIMainMenuPanelTest, TheSideButtonsSlideOutByTheirOffsetsAndBack) {
    UIMainMenuPanel& main = Main();
    // The loops below index these lists up to 7.
    ASSERT_EQ(main.btnList.Count(), 8);
    ASSERT_EQ(main.btnInitPos.Count(), 8);
    const auto at = [&](int i) { return Vec3{main.btnList[i]->Get<RectTransform>()->AnchoredPosition(), 0}; };
    main.BtnHidden();
    RunSeconds(0.6);
    for (int i = 0; i < 8; ++i) {
        // The offset is subtracted: a button resting at x 50 with an offset of 200 ends at -150.
        EXPECT_EQ(at(i), main.btnInitPos[i] - main.btnAddPos[i]) << i;
        EXPECT_EQ(main.btnList[i]->Get<AlphaGroup>()->alpha, 0) << i;
    }
    EXPECT_FALSE(ErrorOf("tap taskBtn").empty()) << "a hidden button cannot be pressed";
    // The edge of the farm-management button that stays on the screen is invisible and gives way to the world.
    const Rect office = Node::Find("btnAd")->Get<RectTransform>()->ScreenRect();
    // Without a visible strip the tap below would miss the button anyway and prove nothing.
    ASSERT_GT(office.max.y, 1) << "a strip of it is left on the screen";
    const int x = static_cast<int>(office.Center().x);
    // Taps count y from the top down while ScreenRect() counts from the bottom up, so this is the
    // lowest row of pixels, where the strip lies.
    const int y = Screen::Height() - 1;
    Do("tap " + std::to_string(x) + "," + std::to_string(y) + "\nwait 0.5");
    EXPECT_FALSE(main.uiBuildingInfo->node->IsActive());
    const Vec2 settingsBefore = Node::Find("optionBtn")->Get<RectTransform>()->ScreenRect().Center();
    // The size changes while the buttons are hidden, so they have to come back to places that fit
    // the new width.
    Do("size 720x960");
    main.BtnShow();
    EXPECT_EQ(main.guideTimeCount, -1);
    RunSeconds(0.6);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(at(i), main.btnInitPos[i]) << i;
    EXPECT_GT(Node::Find("optionBtn")->Get<RectTransform>()->ScreenRect().Center().x, settingsBefore.x)
        << "the right-hand buttons come back to the right edge of a screen that has grown wider";
    Do("tap taskBtn");
}

TEST_F(UIMainMenuPanelTest, RedPointsFollowWhatCanBeDoneWithinASecond) {
    UIMainMenuPanel& main = Main();
    // Red points are refreshed about once a second, so 1.1 s takes in at least one refresh.
    RunSeconds(1.1);
    EXPECT_FALSE(main.redBuild->IsActive());
    Do("grant coins 100000000");
    RunSeconds(1.1);
    EXPECT_TRUE(main.redBuild->IsActive()) << "the next farm can be bought";
}

TEST_F(UIMainMenuPanelTest, TheGameIsSavedEveryTwoMinutes) {
    Main();
    Do("grant coins 5000");
    const double before = State("coins");
    RunSeconds(100);
    // The balance is stored as text, and a missing key reads as 0.
    const auto stored = [] { return std::stod(Preferences::GetString(PlayerMgr::kCoinKey, "0")); };
    EXPECT_LT(stored(), before);
    // The first look at 100 s comes before the two-minute save, and this one, at 125 s, after it.
    // Income can only have raised the balance since the grant, hence the check for at least that
    // much.
    RunSeconds(25);
    EXPECT_GE(stored(), before);
}

TEST_F(UIMainMenuPanelTest, TheCrossPromotionButtonStaysAwayWhileItHasNowhereToGo) {
    Do("ready\nexpect not visible m_Brindleway");
    EXPECT_EQ(Preferences::GetInt("Brindleway"), 0);
}

TEST_F(UIMainMenuPanelTest, TheCrossPromotionButtonShowsOnceADayForAWhileAndNotAfterItsLastPress) {
    // Written before the start, so the game comes up with an address for the button.
    WriteAsset("settings/addresses.csv", "name,address\ncrossPromotion,https://example.com/games\n");
    Do("ready");
    EXPECT_TRUE(Node::Find("m_Brindleway"));
    Do("tap m_Brindleway\nwait 1\ntap m_Brindleway");
    EXPECT_EQ(Preferences::GetInt("Brindleway"), 1) << "one day's showing counts once";
    // The setting is in minutes: a value of 3 would wait 181 s.
    RunSeconds(GameSetting::value[25] * 60 + 1);
    EXPECT_FALSE(Node::Find("m_Brindleway")) << "its time on the screen is up";
    // An hour later the day's showing is used up. A whole day later that no longer applies, so in
    // the next check the stored count of 5 must be what hides the button.
    ASSERT_TRUE(RunApart("ready\nexpect not visible m_Brindleway", 3600)) << "once a day";
    ASSERT_TRUE(RunApart("put pref Brindleway 5\nready\nexpect not visible m_Brindleway", 86400))
        << "not once it has been pressed its last time";
}

}  // namespace
}  // namespace fm
