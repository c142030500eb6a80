#include "drive/BotRules.h"
#include "engine/scene/Node.h"
#include "screens/main/tutorial/UIGuide.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using BotTest = GameTest;

/// Shows a step as the tutorial's chains do: with its animations, hiding the speech before the action.
void Show(int step, const std::string& text, Ref<Node> hole, std::function<void()> action = {}) {
    const Ref<UIGuide> guide = UIGuide::Current();
    ASSERT_TRUE(guide);
    guide->ShowGuide(step, text, 1, hole, std::move(action), "", true, true, 1, GuideShowType::Default);
}

// While a step shows, the bot does only what it asks: it reads a speech and taps anywhere, it taps what shows through
// the hole and opens its page, and where the hole is over an ad and the step can be ended elsewhere, it ends it there,
// unless the ad's button offers it for nothing.
// A step that asks for nothing it could touch ends the play with its number.
TEST_F(BotTest, FollowsOnlyWhatTheTutorialsStepAsks) {
    Do("size 540x1170\nready\nwait 2");
    const Ref<Node> login = Node::Find("MainMenuPanel/buttons/leftMid/btnLoginEvery");
    ASSERT_TRUE(login);
    Show(9001, "787", nullptr, [login] { Show(9002, "", login); });
    Do("play until visible uiLogin/page0 within 20");
    EXPECT_EQ(State("guideStep"), 9002);

    const Ref<Node> watch = Node::Find("uiLogin/page0/window/fitter/frame/body/claim/btnWatch");
    ASSERT_TRUE(watch);
    int endedElsewhere = 0;
    Show(9003, "", watch, [&endedElsewhere] {
        ++endedElsewhere;
        UIGuide::CloseGuide();
    });
    Do("play until inGuide == false within 10");
    EXPECT_EQ(endedElsewhere, 1);
    Do("expect visible uiLogin/page0");

    // The same button, once it offers its ad for nothing, is what a player would press.
    Do("tap btnClosePage0\nwait 1\ntap btnDouble\nwait 1\nexpect text Free!");
    const Ref<Node> free = Node::Find("uiDouble/window/fitter/frame/body/btnWatch");
    ASSERT_TRUE(free);
    Show(9004, "", free, [&endedElsewhere] { ++endedElsewhere; });
    Do("play until not text Free! within 10");
    EXPECT_EQ(endedElsewhere, 1);
    UIGuide::CloseGuide();
    Do("wait 1");

    Show(9005, "", nullptr);
    const std::string error = ErrorOf("play 200");
    EXPECT_NE(error.find("the tutorial's step 9005 has shown for 150 s with nothing that the bot can touch"),
              std::string::npos)
        << error;
    EXPECT_EQ(State("errors"), 0);
}

class BotOnEveryShape : public GameTest, public testing::WithParamInterface<const char*> {};

// A page that others leave open (the monkey, a player before the bot) may show purchases among buttons of the same
// name that the bot buys with coins: the purchases are left alone.
TEST(BotRules, LeavesPurchasesAloneAndBuysLevelsOfTheSameName) {
    const struct {
        const char* path;
        bot::Use use;
    } kCases[] = {
        {"UIRoot/NormalRoot/ShopPanel/window/fitter/frame/body/GemPanel/GemPanel/rows/goodItem1/buyBtn",
         bot::Use::Avoid},
        {"UIRoot/NormalRoot/OfflineAgentPanel/window/fitter/frame/body/buyRow/buyBtn", bot::Use::Avoid},
        {"UIRoot/FixedRoot/MainMenuPanel/popups/uiRecommend/window/fitter/frame/buyRow/buyBtn", bot::Use::Avoid},
        {"UIRoot/NormalRoot/GiftBagPanel/window/fitter/frame/buyBtn", bot::Use::Avoid},
        {"UIRoot/NormalRoot/ChannelPanel/subPanel/ChannelLvUpPanel/rows/channelItem(Clone)/buyBtn", bot::Use::Raise},
    };
    for (const auto& [path, use] : kCases) {
        const bot::Rule* rule = bot::RuleOf(path);
        ASSERT_NE(rule, nullptr) << path;
        EXPECT_EQ(rule->use, use) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeShapes, BotOnEveryShape, testing::Values("540x1260", "540x960", "720x960"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A new player who touches only what the opening tutorial points at gets through it in four minutes, on a tall phone,
// a common one and a tablet.
TEST_P(BotOnEveryShape, FollowsTheOpeningToItsEnd) {
    Do(std::string("tutorial\nsize ") + GetParam() + "\nready\nplay until guideStep 401 240");
    Do("play until inGuide == false within 30\nexpect guideComplete == true\nexpect time < 240\n"
       "expect farms/0/priceLv == 11");
    EXPECT_EQ(State("errors"), 0);
}

}  // namespace
}  // namespace fm
