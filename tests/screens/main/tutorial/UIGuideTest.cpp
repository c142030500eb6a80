#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// A player past the opening tutorial, as the driver starts one.
class UIGuideTest : public GameTest {
protected:
    UIGuideTest() {
        Do("ready");
        guide = UIGuide::Current();
    }

    Ref<UIGuide> guide;
};

// The gate tutorial, which the main screen starts at its level of the first farm, leads by touches to the purchase
// of the second channel, the first that can be bought, and ends.
TEST_F(UIGuideTest, GateTutorialLeadsToTheSecondChannelByTouches) {
    Do("grant coins 1000000");
    UIGuide::ComeUpgradeDoor();
    RunSeconds(0.5);
    EXPECT_EQ(UIGuide::guideId, 119);
    EXPECT_FALSE(UIGuide::GateCanOpen());
    RunSeconds(1.5);
    ASSERT_EQ(UIGuide::guideId, 120);
    Do("tap btnFullScreen\nwait 1.5\ntap GateClickBox\nwait 1.5");
    ASSERT_EQ(UIGuide::guideId, 121);
    // The hole shows the second channel's button alone: the page cannot be closed meanwhile.
    EXPECT_NE(ErrorOf("tap backBtn"), "");
    Do("tap buyBtn\nwait 1.5");
    ASSERT_EQ(UIGuide::guideId, 122);
    Do("tap btnFullScreen\nwait 1");
    EXPECT_FALSE(UIGuide::isGuide);
}

// A step that only its hole can end does not hold the player when what the hole was over goes, nor when it never was.
TEST_F(UIGuideTest, StepWhoseTargetIsGoneCloses) {
    ASSERT_TRUE(guide);
    const Ref<RectTransform> target = RectTransform::Create("target", IGame::GetUIMain()->node);
    guide->ShowGuide(10, "", 1, target->node, {}, "", true, true, 1, GuideShowType::Default);
    EXPECT_TRUE(UIGuide::isGuide);
    target->node->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(UIGuide::isGuide);

    // With an action the step stays: a tap anywhere still ends it.
    bool ran = false;
    const Ref<RectTransform> other = RectTransform::Create("other", IGame::GetUIMain()->node);
    guide->ShowGuide(
        10, "787", 1, other->node, [&ran] { ran = true; }, "", false, false, 1, GuideShowType::Default);
    other->node->Destroy();
    RunSeconds(1);
    ASSERT_TRUE(UIGuide::isGuide);
    guide->BtnFullScreen();
    EXPECT_TRUE(ran);
}

// A step that takes the place of one still moving its speech box takes nothing of it over: the fade in that would
// have made the old step clickable, nor the box leaving that would have run the action.
TEST_F(UIGuideTest, ANewStepTakesNothingOfTheOldOnesSpeech) {
    ASSERT_TRUE(guide);
    int ran = 0;
    guide->ShowGuide(10, "787", 1, nullptr, {}, "", true, true, 1, GuideShowType::Default);
    RunSeconds(0.2);
    // Without speech and hole this step only waits for the world.
    guide->ShowGuide(
        11, "", 1, nullptr, [&ran] { ++ran; }, "", true, true, 1, GuideShowType::Default);
    RunSeconds(0.6);
    guide->BtnFullScreen();
    EXPECT_EQ(ran, 0);

    guide->ShowGuide(10, "787", 1, nullptr, {}, "", false, true, 1, GuideShowType::Default);
    guide->BtnFullScreen();
    RunSeconds(0.1);
    guide->ShowGuide(
        11, "", 1, guide->btnBlack, [&ran] { ++ran; }, "", true, true, 1, GuideShowType::Default);
    RunSeconds(1);
    EXPECT_EQ(ran, 0);
    guide->BtnFullScreen();
    EXPECT_EQ(ran, 1);
}

// A step that follows another on the open overlay leaves the dimming as it is; one that comes while the overlay
// closes opens it again, to rest.
TEST_F(UIGuideTest, AStepAfterAnotherKeepsTheOverlayOpen) {
    ASSERT_TRUE(guide);
    const Ref<AlphaGroup> dim = guide->node->GetOrAdd<AlphaGroup>();
    guide->ShowGuide(10, "787", 1, nullptr, {}, "", true, true, 1, GuideShowType::Default);
    RunSeconds(1);
    ASSERT_FLOAT_EQ(dim->alpha, 1);
    guide->ShowGuide(11, "", 1, guide->btnBlack, {}, "", true, true, 1, GuideShowType::Default);
    RunSeconds(0.05);
    EXPECT_FLOAT_EQ(dim->alpha, 1) << "no flash";

    UIGuide::CloseGuide();
    RunSeconds(0.05);
    guide->ShowGuide(12, "787", 1, nullptr, {}, "", true, true, 1, GuideShowType::Default);
    RunSeconds(1);
    EXPECT_TRUE(guide->node->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(dim->alpha, 1);
}

// Only step ids from 2 on are stored, and a later start with the farm named counts the opening as done.
TEST_F(UIGuideTest, StoresStepsFromTwoOn) {
    ASSERT_TRUE(guide);
    EXPECT_TRUE(UIGuide::guideComplete);
    EXPECT_EQ(UIGuide::guideId, 90);
    guide->ShowGuide(1, "787", -1, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    Do("expect pref IGame_GuideId == null");
    guide->ShowGuide(2, "787", -1, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    Do("expect pref IGame_GuideId == 2");
    UIGuide::CloseGuide();
    EXPECT_FALSE(UIGuide::isGuide);
    EXPECT_EQ(UIGuide::guideId, 2);
}

/// A new player, whom the opening tutorial greets.
class NewPlayerGuideTest : public GameTest {
protected:
    NewPlayerGuideTest() {
        options.tutorial = true;
        Reopen();
        Do("ready\nwait 1.5");
    }
};

// The tap on the first speech lets the cars come but stores nothing, so a quit before the first car meets the guide
// again from the start.
TEST_F(NewPlayerGuideTest, AQuitBeforeTheFirstCarStartsTheOpeningAgain) {
    ASSERT_TRUE(UIGuide::isGuide);
    ASSERT_EQ(UIGuide::guideId, 0);
    UIGuide::Current()->BtnFullScreen();
    EXPECT_EQ(UIGuide::guideId, 3);
    EXPECT_TRUE(UIGuide::CanComeCar());
    Do("expect pref IGame_GuideId == null");
    EXPECT_TRUE(RunApart("ready\nexpect inGuide == true\nexpect guideStep == 0\nexpect not visible btnLoginEvery"));
}

}  // namespace
}  // namespace fm
