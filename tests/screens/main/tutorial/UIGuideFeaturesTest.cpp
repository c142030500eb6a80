#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/double/UIDouble.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr const char* kTwoFarms =
    R"(put save farmInfoSaveDataKey [{"priceLv":1,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
    R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true},{"priceLv":1,"tradeLv":1,"waiterLv":1,)"
    R"("farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])";

/// A player past the opening tutorial with two farms, in a run that leaves the side tutorials out unless a test lets
/// them in.
class UIGuideFeaturesTest : public GameTest {
protected:
    UIGuideFeaturesTest() {
        Do(kTwoFarms);
        Do("ready");
        main = IGame::GetUIMain();
    }

    Ref<UIMainMenuPanel> main;
};

// Left out, no chain starts, whatever its caller: nothing shows and the step stays that of the last tutorial. The
// double-income page opened after a hint that did not show points at nothing either.
TEST_F(UIGuideFeaturesTest, LeftOutNoChainStarts) {
    ASSERT_TRUE(main);
    ASSERT_FALSE(UIGuide::sideTutorials);
    const std::vector<std::pair<std::string, std::function<void()>>> starts = {
        {"race", [] { UIGuide::ComeMatch(); }},
        {"airport", [] { UIGuide::ComeAirGet(); }},
        {"double", [this] { UIGuide::ComeGuideDouble(main->btnDouble); }},
        {"double over", [this] { UIGuide::ComeGuideDoubleOver(main->btnDouble); }},
        {"rebirth", [this] { UIGuide::ComeReborn(main->btnNewLand); }},
        {"next farm", [] { UIGuide::ComeUpgradeFarm(); }},
        {"farm open", [] { UIGuide::ComeUpgradeFarm4(); }},
    };
    for (const auto& [name, start] : starts) {
        start();
        RunSeconds(1);
        EXPECT_FALSE(UIGuide::isGuide) << name;
        EXPECT_EQ(UIGuide::guideId, 90) << name;
    }
    Do("expect pref Game_GuideChickenOver == null");

    main->ShowGuideDouble();
    Do("tap btnDouble\nwait 1");
    EXPECT_FALSE(UIGuide::isGuide);
    Do("expect visible btnWatch");
}

// The rebirth button ends any step up to its own, and only while one shows; the step after it is set, not shown.
TEST_F(UIGuideFeaturesTest, RebirthButtonEndsStepsUpToItsOwn) {
    const Ref<UIGuide> guide = UIGuide::Current();
    ASSERT_TRUE(guide);
    UIGuide::ComeReborn2();
    EXPECT_EQ(UIGuide::guideId, 90);

    guide->ShowGuide(122, "150", 3, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    UIGuide::ComeReborn2();
    EXPECT_FALSE(UIGuide::isGuide);
    EXPECT_EQ(UIGuide::guideId, 151);

    guide->ShowGuide(152, "1643", 1, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    UIGuide::ComeReborn2();
    EXPECT_TRUE(UIGuide::isGuide);
    EXPECT_EQ(UIGuide::guideId, 152);
}

// The greeting of the second farm takes over whatever step shows, and comes once.
TEST_F(UIGuideFeaturesTest, SecondFarmGreetingTakesOverOnce) {
    UIGuide::sideTutorials = true;
    const Ref<UIGuide> guide = UIGuide::Current();
    ASSERT_TRUE(guide);
    guide->ShowGuide(20000, "1875", 2, nullptr, {}, "", false, false, 1, GuideShowType::Default);
    UIGuide::ComeUpgradeFarm4();
    EXPECT_EQ(UIGuide::guideId, 155);
    Do("expect pref Game_GuideChickenOver == 1\nexpect event AJZQLevel\nwait 1\ntap btnFullScreen\nwait 1");
    EXPECT_FALSE(UIGuide::isGuide);
    UIGuide::ComeUpgradeFarm4();
    EXPECT_FALSE(UIGuide::isGuide);
}

// A hint at a button that is not on screen would hold the player behind a hole over nothing: it does not stay. The
// double-income page opened after such a hint is the page alone, although the hint had marked it.
TEST_F(UIGuideFeaturesTest, HintsAtAButtonNotOnScreenDoNotHoldThePlayer) {
    ASSERT_TRUE(main && main->btnDouble && main->btnNewLand);
    UIGuide::sideTutorials = true;
    const std::vector<std::pair<Ref<Node>, std::function<void()>>> hints = {
        {main->btnDouble, [this] { main->ShowGuideDouble(); }},
        {main->btnDouble, [this] { UIGuide::ComeGuideDoubleOver(main->btnDouble); }},
        {main->btnNewLand, [this] { UIGuide::ComeReborn(main->btnNewLand); }},
    };
    for (const auto& [button, hint] : hints) {
        button->SetActive(false);
        hint();
        RunSeconds(1);
        EXPECT_FALSE(UIGuide::isGuide) << button->Name();
        button->SetActive(true);
    }
    Do("tap btnDouble\nwait 1\nexpect visible btnWatch");
    EXPECT_FALSE(UIGuide::isGuide);
}

// A hint shown at once while the overlay is still closing after the step before stays on screen, and leads on.
TEST_F(UIGuideFeaturesTest, AHintShownAsTheStepBeforeClosesStays) {
    UIGuide::sideTutorials = true;
    UIGuide::ComeUpgradeFarm4();
    Do("wait 1.5\ntap btnFullScreen\nwait 0.3");
    ASSERT_FALSE(UIGuide::isGuide);
    main->ShowGuideDouble();
    Do("wait 1.5\nexpect visible btnFullScreen\ntap btnDouble\nwait 1.5");
    EXPECT_EQ(UIGuide::guideId, 107);
    Do("expect visible btnFullScreen\ntap btnWatch\nwait 1");
    EXPECT_FALSE(UIGuide::isGuide);
}

}  // namespace
}  // namespace fm
