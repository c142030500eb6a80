/*
 * Drives the real game with script commands to check the developer tools: none exist after a plain
 * start, and after the dev command the key pair, the hold spot, the page hiding and the log viewer
 * work. Tests act through Do, then read balances and components directly. Where the tools are
 * wanted, dev is sent before ready, and the tests that use the tool panel also tap btnDev before
 * they look up a component.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "foundation/ui/VoUIRoot.h"
#include "state/dev/BackDoor.h"
#include "state/dev/DeveloperTools.h"
#include "state/dev/GameConsole.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class DeveloperToolsTest : public GameTest {
protected:
    /// Both keys go down in one frame.
    void PressAAndB() {
        // The first frame sees both keys held. The second sees them released, so a later call
        // starts again from keys that are up.
        InputFeed::KeyDown(Key::A);
        InputFeed::KeyDown(Key::B);
        RunFrames(1);
        InputFeed::KeyUp(Key::A);
        InputFeed::KeyUp(Key::B);
        RunFrames(1);
    }
};

TEST_F(DeveloperToolsTest, APlayersGameHasNoneOfThem) {
    Do("ready");
    EXPECT_FALSE(Node::FindEvenInactive(DeveloperTools::kNodeName));
    EXPECT_FALSE(Node::FindComponent<BackDoor>());
    // ErrorOf hands back the error as text, while Do would throw it and end the test, so a tap
    // that has to fail goes through here.
    EXPECT_NE(ErrorOf("tap btnDev"), "");

    const double coins = Coins();
    const double gems = Gems();
    PressAAndB();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(DeveloperToolsTest, TheKeysGrantBothCurrenciesButNotWhileATextIsTyped) {
    Do("dev\nready");
    const double coins = Coins();
    const double gems = Gems();
    PressAAndB();
    // The sums are exact, so a second grant during the release frame would fail here too.
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Gems(), gems + 100);

    // A name being typed takes its letters for itself.
    Input::BeginTextEntry({{0, 0}, {100, 40}});
    PressAAndB();
    // The total is still the one from the first press: 1000 above the start, not 2000.
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Gems(), gems + 100);
    Input::EndTextEntry();
}

TEST_F(DeveloperToolsTest, TheHoldSpotPoursCoinsOnlyAfterFiveSecondsAndStartsAgainWhenLetGo) {
    Do("dev\nready\ntap btnDev");
    const double coins = Coins();
    Do("hold holdPad 4.9");
    EXPECT_EQ(Coins(), coins);

    const Ref<BackDoor> door = Node::FindComponent<BackDoor>();
    ASSERT_TRUE(door);
    // Letting go at 4.9 s has to clear the timer as well as the flag. If 4.9 s stayed in it, the
    // next hold would pay almost at once.
    EXPECT_FALSE(door->isStart);
    EXPECT_EQ(door->_t, 0);

    // Five seconds exactly are not enough; coins come once the hold is 0.02 s past them, then every frame.
    door->isStart = true;
    // At 30 frames a second, 150 frames are 5 s and pay nothing. Frame 151 ends at about 5.03 s,
    // past the 5.02 s needed, and pays once.
    RunFrames(150);
    EXPECT_EQ(Coins(), coins);
    RunFrames(1);
    EXPECT_EQ(Coins(), coins + BackDoor::kCoins);
    RunFrames(1);
    EXPECT_EQ(Coins(), coins + 2 * BackDoor::kCoins);
    door->isStart = false;

    Do("hold holdPad 5.5");
    // Two payouts are already in the balance, so a total above three means that this hold paid
    // more than once.
    EXPECT_GT(Coins(), coins + 3 * BackDoor::kCoins);
}

TEST_F(DeveloperToolsTest, HidingThePagesTwiceBringsThemBackWithTheDoubleCoin) {
    Do("dev\nready\ntap btnDev");
    const Ref<BackDoor> door = Node::FindComponent<BackDoor>();
    const Ref<Node> doubleCoin = DeveloperTools::DoubleCoin();
    ASSERT_TRUE(door);
    ASSERT_TRUE(doubleCoin);

    Do("tap btnHideAll");
    const Ref<AlphaGroup> group = VoUIRoot::Instance().root->Get<AlphaGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(doubleCoin->IsActive());
    // HiddenUI is a toggle: the pages are hidden by now, so this call brings back both the alpha
    // and the double coin node.
    door->HiddenUI();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(doubleCoin->IsActive());
}

TEST_F(DeveloperToolsTest, TheLogViewerShowsWhatWasLoggedSinceItWasLastCleared) {
    Do("dev\nready\ntap btnDev");
    const Ref<GameConsole> console = Node::FindComponent<GameConsole>();
    ASSERT_TRUE(console);
    Log::Message("before the clearing");
    // An assertion and not an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(GameConsole::logArray.empty());
    EXPECT_NE(GameConsole::logArray.back().find("before the clearing"), std::string::npos);
    // A backward search that starts at position 0 can match only there, so this checks that the
    // entry begins with the separator.
    EXPECT_EQ(GameConsole::logArray.back().rfind(GameConsole::kSeparator, 0), 0u);

    // Cleared while hidden, the list is empty; shown later, it holds only what came since.
    Do("tap btnClearLog");
    EXPECT_TRUE(GameConsole::logArray.empty());
    Log::Message("after the clearing");
    Do("tap btnShowLog\nwait 0.2");
    EXPECT_TRUE(console->logSwitch);
    Do("expect text after the clearing\nexpect not text before the clearing");
    Do("tap logShow\nwait 0.2");
    EXPECT_FALSE(console->logSwitch);
    Do("expect not visible logView");
}

}  // namespace
}  // namespace fm
