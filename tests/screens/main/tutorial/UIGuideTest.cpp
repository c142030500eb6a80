#include "engine/scene/Node.h"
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

}  // namespace
}  // namespace fm
