/*
 * Plays the airport's order board as a user would: scripted taps and waits go in through Do, and
 * the outcome is read from the cards, from IGame's static state and from the stored preferences.
 * The constructor saves a farm of sufficient level, then OpenAfter starts the game, sets its clock
 * and opens the board. A test that needs preferences of its own must therefore put them before it
 * calls OpenAfter. Times are checked loosely, because each scripted wait also moves the
 * countdowns.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/airport/ItemAirPlane.h"
#include "scene/airport/UIAirPlane.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The first farm at a level from which the board's button shows in the first world.
constexpr const char* kFarmAtLevel120 =
    R"(put save farmInfoSaveDataKey [{"priceLv":120,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
    R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])";

class UIAirPlaneTest : public GameTest {
protected:
    UIAirPlaneTest() { Do(kFarmAtLevel120); }
    // Copies list k of FreshGroups over des k, so both must keep the same order. The lists are
    // static: without this, a later test in the same process would start with whatever the last
    // one left, down to the emptied lists of the refill test.
    ~UIAirPlaneTest() override {
        const List<List<int>> fresh = UIAirPlane::FreshGroups();
        List<int>* const groups[] = {&UIAirPlane::des0, &UIAirPlane::des1, &UIAirPlane::des2, &UIAirPlane::des3,
                                     &UIAirPlane::des4, &UIAirPlane::des5, &UIAirPlane::des6, &UIAirPlane::des7};
        for (int k = 0; k < fresh.Count(); ++k) *groups[k] = fresh[k];
    }

    /// Plays `minutes` of today, and opens the board.
    void OpenAfter(double minutes) {
        // The hint at the time rewards, which starts them again, was given when the farm passed its level.
        Do("put pref Game_GuideOnlineTask 1\nready");
        // The clock counts seconds, so 12 minutes become 720. It is set once the game has started,
        // and the 0.2 s of frames that follow let the order states catch up before the board is
        // opened.
        IGame::gameTime = static_cast<float>(minutes * 60);
        Do("wait 0.2\ntap objAirPlane\nwait 0.5");
    }

    // Null while no such card is found, so the board has to be open before a card is used.
    static Ref<ItemAirPlane> Card(int index) {
        const Ref<Node> card = Node::Find("ItemAirPlane" + std::to_string(index));
        return card ? card->Get<ItemAirPlane>() : nullptr;
    }

    // A missing label and one under a hidden parent both read as "(hidden)", so a comparison with
    // real text fails with a readable message instead of a crash.
    static std::string Shown(const Ref<MyText>& text) {
        return text && text->node->IsActiveInHierarchy() ? text->Content() : "(hidden)";
    }
};

// At 12 minutes order 2 has 8 still to go, which makes it due at 20. The 0.7 s that OpenAfter
// waits bring the display to about 07:59, and comparing four characters accepts anything from
// 07:50 to 07:59.
TEST_F(UIAirPlaneTest, AfterTwelveMinutesTheFirstTwoOrdersAreReadyAndTheThirdCountsDown) {
    OpenAfter(12);
    EXPECT_EQ(IGame::states[0], IGame::kRewardReady);
    EXPECT_EQ(IGame::states[1], IGame::kRewardReady);
    EXPECT_EQ(IGame::states[2], IGame::kRewardWaiting);
    // Stops the test here if the cards were not made, since the lines below use them without a
    // check.
    ASSERT_TRUE(Card(4));
    EXPECT_EQ(Shown(Card(0)->timeCenter), "Collect");
    EXPECT_EQ(Shown(Card(1)->timeCenter), "Collect");
    EXPECT_EQ(Shown(Card(2)->timeCenter).substr(0, 4), "07:5");  // 08:00 less the frames since
    EXPECT_EQ(Shown(Card(4)->time), "45");
    // Order 4 brings all three materials and gems; order 1 one material and gems.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Card(4)->needIma[k]->node->IsActive()) << k;
    EXPECT_FALSE(Card(1)->needIma[0]->node->IsActive());
    EXPECT_EQ(Shown(Card(1)->need[2]), "10");
    EXPECT_TRUE(Card(1)->diamond->IsActive());
    EXPECT_FALSE(Card(1)->coin->IsActive());
    Do("expect fits");
}

TEST_F(UIAirPlaneTest, CollectingAnOrderPaysFliesForTwentySecondsAndThenShowsItDone) {
    OpenAfter(12);
    // Order 1 brings gears and gems but no crates, so the crates are noted too, to show that they
    // stay as they were.
    const int crates = IGame::buildNeed[0];
    const int gearsBefore = IGame::buildNeed[2];
    const double gems = PlayerMgr::Instance().GetItemNum(Item::Gem);
    // Order 2 is not ready: its button does nothing.
    Do("tap ItemAirPlane2/btnBuy");
    EXPECT_EQ(IGame::states[2], IGame::kRewardWaiting);

    Do("tap ItemAirPlane1/btnBuy\nwait 3");
    EXPECT_EQ(IGame::states[1], IGame::kRewardCollected);
    // The stored values have to follow the ones in memory, or a restart would bring back the order
    // as it was before it was collected.
    EXPECT_EQ(Preferences::GetInt("Game_CanGetReward1"), IGame::kRewardCollected);
    EXPECT_EQ(IGame::buildNeed[2], gearsBefore + 10);
    EXPECT_EQ(Preferences::GetInt("Game_BuildNeedInfo2"), gearsBefore + 10);
    EXPECT_EQ(IGame::buildNeed[0], crates);
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Gem), gems + 10);
    EXPECT_EQ(IGame::movingId, 1);

    Do("tap objAirPlane\nwait 0.5");
    EXPECT_EQ(Shown(Card(1)->timeTop), "Flying");
    EXPECT_TRUE(Card(1)->btnBuy->node->IsActive());
    EXPECT_FALSE(Card(1)->complete->IsActive());
    // With the 3 s and 0.5 s already waited this makes 21.5 s since the tap, just past the
    // flight's twenty.
    Do("wait 18");
    EXPECT_EQ(IGame::movingId, -1);
    EXPECT_FALSE(Card(1)->btnBuy->node->IsActive());
    EXPECT_TRUE(Card(1)->complete->IsActive());
    // The next order's countdown went on meanwhile.
    EXPECT_EQ(Shown(Card(2)->timeCenter).substr(0, 4), "07:3");
}

TEST_F(UIAirPlaneTest, TheDescriptionsAreDrawnOnceADayAndKeptThroughARestart) {
    OpenAfter(1);
    std::string drawn[5];
    for (int i = 0; i < 5; ++i) {
        drawn[i] = Preferences::GetString("Game_AirDes" + std::to_string(i));
        EXPECT_FALSE(drawn[i].empty()) << i;
        EXPECT_EQ(Card(i)->des->Content().empty(), false) << i;
    }
    Do("tap btnClose\nwait 0.5\ntap objAirPlane\nwait 0.5");
    EXPECT_EQ(Preferences::GetString("Game_AirDes0"), drawn[0]);
    // A second run reads the descriptions back from the store. The first and the last drawn here
    // are written into its script as the expected values.
    EXPECT_TRUE(RunApart("ready\ntap objAirPlane\nwait 0.5\nexpect pref Game_AirDes0 == \"" + drawn[0] +
                             "\"\nexpect pref Game_AirDes4 == \"" + drawn[4] + "\"\nquit",
                         60));
}

TEST_F(UIAirPlaneTest, AStoredDescriptionThatIsNoneOfTheBoardsIsDrawnAnew) {
    // The stored draw day is today, so the five ids are read back instead of being drawn as a new
    // set. 1135 is a number found in no group, "oops" is no number, 690 is a real id, and ids 3
    // and 4 are not stored at all.
    Do("put pref Game_NewDes \"2026-01-05 08:00:00\"\nput pref Game_AirDes0 \"1135\"\nput pref Game_AirDes1 \"oops\"\n"
       "put pref Game_AirDes2 \"690\"");
    OpenAfter(1);
    EXPECT_EQ(Preferences::GetString("Game_AirDes2"), "690") << "a real one is kept";
    const List<List<int>> fresh = UIAirPlane::FreshGroups();
    for (int i = 0; i < 5; ++i) {
        // std::stoi throws on text that does not begin with a number, so a leftover "oops" would
        // fail the test here.
        const int id = std::stoi(Preferences::GetString("Game_AirDes" + std::to_string(i)));
        bool known = false;
        for (const List<int>& group : fresh) known |= group.Contains(id);
        EXPECT_TRUE(known) << i;
    }
    EXPECT_EQ(State("errors"), 4) << "two damaged and two missing";
}

TEST_F(UIAirPlaneTest, AGroupOfDescriptionsThatRunsOutIsFilledAgain) {
    OpenAfter(1);
    // The board's des holds pointers to its groups, so clearing through them empties the lists
    // that GetDes draws from.
    UIAirPlane& board = *Card(0)->node->GetInParents<UIAirPlane>();
    for (List<int>* group : board.des) group->clear();
    const List<List<int>> fresh = UIAirPlane::FreshGroups();
    // Many days in one run of the app: every draw is still a real description.
    for (int draw = 0; draw < 60; ++draw) {
        const int id = board.GetDes();
        bool known = false;
        for (const List<int>& group : fresh) known |= group.Contains(id);
        EXPECT_TRUE(known) << id;
    }
}

}  // namespace
}  // namespace fm
