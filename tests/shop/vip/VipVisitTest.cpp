/*
 * Plays a guest's visit from arrival to departure: a ship, or a rocket in world 7, brings the
 * guest, a tap on it opens the offer, and the answer, or being sent away, makes it walk back. The
 * fixture's helpers follow that order: wait for the arrival, open the offer, set a known reward,
 * wait for the end. `VipMgr` holds the guest and the ship and `VipUIMgr` the reward, so the tests
 * read the visit's progress from these singletons. The last test needs no visit and rolls rewards
 * straight from a table row.
 */
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/vip/Ship.h"
#include "shop/vip/VipCtrl.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/VipNpc.h"
#include "shop/vip/VipSpace.h"
#include "shop/vip/VipUIMgr.h"
#include "shop/vip/VipUIPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/records/WorldConfigs.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The ship's way in, the guest's walk, and some room.
constexpr double kLongestLeg = 30;
// Game time given to a reward to reach its balance before the balance is read.
constexpr double kFlightSeconds = 3;

class VipVisitTest : public GameTest {
protected:
    // Both values are static, and tests here own no-ads or play in world 7. The destructor also
    // runs after a failed ASSERT has ended a test early.
    ~VipVisitTest() override {
        IGame::noAds = false;
        IGame::worldIdCur = 1;
    }

    static VipMgr& Mgr() { return VipMgr::Instance(); }

    /// Runs until `done` holds, or fails after the longest leg of a visit.
    void RunUntil(const std::function<bool()>& done, const char* what) {
        // At most 60 steps of half a second (30 / 0.5). `done` is asked before each step, so a
        // condition that already holds costs no time.
        for (double waited = 0; waited < kLongestLeg && !done(); waited += 0.5) RunSeconds(0.5);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(done()) << what;
    }

    /// Starts a visit and waits until the guest stands at its trade point.
    void VisitUntilTheGuestWaits() {
        Do("ready");
        int arrivals = 0;
        // Serves only as the key under which the handler is added and removed again.
        const Object counter;
        GameEvent::onVipNpcArrive.Add(&counter, [&arrivals] { ++arrivals; });
        Do("vip");
        RunUntil([&arrivals] { return arrivals > 0; }, "the guest reaches its trade point");
        // The wait is content with one arrival or more; this makes sure that the event was raised
        // just once.
        EXPECT_EQ(arrivals, 1);
        // The handler refers to the local `arrivals`, so it must come off before this function
        // ends. That is also why it stands ahead of the ASSERT below, which can return early.
        GameEvent::onVipNpcArrive.RemoveAll(&counter);
        ASSERT_TRUE(Mgr().GetVipNpc());
        EXPECT_EQ(Mgr().GetVipNpc()->curState(), VipNpcState::Idle);
    }

    void OpenTheOffer() {
        // The guest's node name is read at run time, and the tap goes to its child that takes
        // clicks.
        Do("tap " + std::string(Mgr().GetVipNpc()->node->Name()) + "/ClickBox");
        RunFrames(5);
        ASSERT_TRUE(VoUIPage::GetPage<VipUIPanel>());
        ASSERT_TRUE(VoUIPage::GetPage<VipUIPanel>()->isActive());
    }

    /// The offer shows exactly this.
    static void Offer(int item, double count) {
        // Replaces whatever reward the shared data holds, so the payout can be compared with a
        // known number. The tests call this with the offer already open.
        VipUIMgr::Instance().GetVipUIData()->SetAwardItemId(item);
        VipUIMgr::Instance().GetVipUIData()->SetAwardItemCount(count);
    }

    /// The guest walks back and is gone, then the ship sails out and is gone.
    void ExpectTheVisitEnds() {
        // Taken while the ship is still there; the reference turns false once the ship is gone, so
        // the second wait watches this very ship.
        const Ref<Ship> ship = Mgr().GetShip();
        RunUntil([] { return !VipMgr::Instance().GetVipNpc(); }, "the guest walks back to the ship");
        RunUntil([&ship] { return !ship; }, "the ship sails out");
    }
};

TEST_F(VipVisitTest, TheShipBringsAGuestWhoWaitsAtThePlazaUnderItsStar) {
    VisitUntilTheGuestWaits();
    const Ref<VipNpc> npc = Mgr().GetVipNpc();
    // Movement goes by frames, so the end point is compared with a small tolerance instead of for
    // equality.
    EXPECT_LT(glm::distance(npc->node->Position(), Mgr().vipNpcEndPoint()), 0.05f);
    EXPECT_TRUE(npc->node->Descendant("vipSign")->IsActive());
    const Ref<Ship> ship = Mgr().GetShip();
    ASSERT_TRUE(ship);
    // The ship has finished its trip in and stays moored while the guest is ashore.
    EXPECT_EQ(ship->curWorkType(), ShipWorkType::None);
    EXPECT_LT(glm::distance(ship->node->Position(), Mgr().shipEndPoint()), 0.05f);
}

TEST_F(VipVisitTest, TheOfferPaysForAWatchedAdAndNothingForASkippedOne) {
    struct Case {
        const char* answer;
        int item;
        double count;
        bool paid;
    };
    const Case cases[] = {{"watch", VipUIMgr::kGems, 6, true},
                          {"skip", VipUIMgr::kGems, 6, false},
                          {"watch", VipUIMgr::kCoins, 500, true},
                          {"skip", VipUIMgr::kCoins, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.item == VipUIMgr::kGems ? " gems" : " coins"));
        // Each row uses up its guest, so the next one has to bring a new one first.
        if (!Mgr().GetVipNpc()) VisitUntilTheGuestWaits();
        OpenTheOffer();
        Offer(c.item, c.count);
        Do(std::string("ads ") + c.answer);
        const char* balance = c.item == VipUIMgr::kGems ? "gems" : "coins";
        // Read just before the tap, so that sales during the guest's walk are not taken for the
        // reward.
        const double before = State(balance);
        Do("tap adBtn");
        RunSeconds(kFlightSeconds);
        const double gained = State(balance) - before;
        if (c.paid) {
            // Coins also come from sales meanwhile.
            EXPECT_GE(gained, c.count);
            // For 6 gems the bounds are 6 up to but not including 7, which is exact. For 500 coins
            // they reach to just under 900, where the 400 is room for sales.
            EXPECT_LT(gained, c.count + (c.item == VipUIMgr::kGems ? 1 : 400));
            EXPECT_FALSE(VoUIPage::GetPage<VipUIPanel>()->isActive());
        } else if (c.item == VipUIMgr::kGems) {
            EXPECT_EQ(gained, 0);
        } else {
            // Sales may still add coins after a skipped ad, but they stay below the 500 on offer.
            EXPECT_LT(gained, c.count);
        }
        // Whatever the ad's answer, the guest goes.
        ExpectTheVisitEnds();
        // A page left open after the answer is closed here, so that it does not stand in the next
        // row's way.
        if (VoUIPage::GetPage<VipUIPanel>()->isActive()) Do("tap noThanksBtn");
        Do("ads watch");
    }
}

TEST_F(VipVisitTest, AnOwnerOfNoAdsIsPaidAtOnceAndSeesNoOfferToRemoveThem) {
    // Stored before `ready`, so the world starts with a player who already owns no-ads.
    Do("put pref Game_NoAds 1");
    VisitUntilTheGuestWaits();
    OpenTheOffer();
    const Ref<Node> page = VoUIPage::GetPage<VipUIPanel>()->gameObject;
    EXPECT_TRUE(page->Descendant("alreadyBuy")->IsActive());
    EXPECT_FALSE(page->Descendant("btnOpenUIAds")->IsActive());
    Offer(VipUIMgr::kGems, 4);
    // With no ad to be had, the payment can only come from the ownership.
    Do("ads none");
    Do("tap adBtn");
    RunSeconds(kFlightSeconds);
    EXPECT_EQ(State("gems"), 4);
    ExpectTheVisitEnds();
}

TEST_F(VipVisitTest, DecliningSendsTheGuestBackWithNothingAndTheNextVisitComesAgain) {
    VisitUntilTheGuestWaits();
    OpenTheOffer();
    Offer(VipUIMgr::kGems, 5);
    Do("tap noThanksBtn");
    EXPECT_FALSE(VoUIPage::GetPage<VipUIPanel>()->isActive());
    EXPECT_EQ(Mgr().GetVipNpc()->curWorkType(), VipNpcWorkType::GoBackShip);
    ExpectTheVisitEnds();
    EXPECT_EQ(State("gems"), 0);

    // A second visit comes the same way.
    Do("vip");
    RunUntil([] { return static_cast<bool>(VipMgr::Instance().GetVipNpc()); }, "a second guest comes");
}

TEST_F(VipVisitTest, AGuestWhoIsSentAwayCanNoLongerBeTappedButItsOpenOfferStillPays) {
    VisitUntilTheGuestWaits();
    OpenTheOffer();
    Offer(VipUIMgr::kGems, 3);
    // The main screen's button timed out meanwhile.
    VipCtrl::Instance().DoVipNpcGoBackShip();
    Do("tap adBtn");
    RunSeconds(kFlightSeconds);
    EXPECT_EQ(State("gems"), 3);
    ExpectTheVisitEnds();
    // With nobody to send back, as when the offer outlives its guest, nothing moves and nothing is amiss.
    VipCtrl::Instance().DoVipNpcGoBackShip();
    EXPECT_EQ(State("errors"), 0);
}

TEST_F(VipVisitTest, InASpaceportWorldTheRocketLandsOnThePierAndTakesOffAgain) {
    // The world is stored in two places, the save and the preferences, and both are set so that
    // they agree at the start.
    Do("put save worldLevelKey 7\nput pref Game_WorldLevel 7\nready");
    ASSERT_EQ(State("world"), 7);
    const Ref<VipSpace> rocket = ObjMgr::Instance().vipSpace;
    ASSERT_TRUE(rocket);
    // The rocket belongs to the scene and is hidden between visits, so its coming and going are
    // read from its active flag and not, as with the ship, from the object being there.
    EXPECT_FALSE(rocket->node->IsActive());
    Do("vip");
    EXPECT_TRUE(rocket->node->IsActive());
    EXPECT_FALSE(Mgr().GetShip());
    RunUntil([] { return static_cast<bool>(VipMgr::Instance().GetVipNpc()); }, "the guest steps out of the rocket");
    RunUntil([] { return VipMgr::Instance().GetVipNpc()->curState() == VipNpcState::Idle; }, "the guest waits");
    OpenTheOffer();
    Do("tap noThanksBtn");
    RunUntil([] { return !VipMgr::Instance().GetVipNpc(); }, "the guest walks back");
    RunUntil([&rocket] { return !rocket->node->IsActive(); }, "the rocket takes off and is gone");
}

TEST_F(VipVisitTest, TheRollGivesCoinsByTheRowsWeightAndAlwaysInTheTutorial) {
    VipAdConfig row;
    row.coinMin = 2;
    row.coinMax = 5;
    row.gemMin = 3;
    row.gemMax = 7;
    Data::saleMin = 10;
    struct Case {
        float weight;
        bool tutorial;
        int item;
    };
    // Weight 1 gives coins and weight 0 gems, so chance plays no part in the item. The third row
    // shows that the tutorial overrides even weight 0.
    const Case cases[] = {{1, false, VipUIMgr::kCoins}, {0, false, VipUIMgr::kGems}, {0, true, VipUIMgr::kCoins}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        row.weight = c.weight;
        UIGuide::isGuide = c.tutorial;
        // Only the amount varies between rolls; forty of them give each amount in the small ranges
        // a good chance to turn up.
        for (int roll = 0; roll < 40; ++roll) {
            const int item = VipUIMgr::GetAwardItem(row);
            ASSERT_EQ(item, c.item);
            const double count = VipUIMgr::GetAwardCount(row, item);
            // Each range leaves out its upper end; coins are minutes of income.
            if (item == VipUIMgr::kGems) {
                EXPECT_TRUE(count >= 3 && count <= 6) << count;
            } else {
                // At an income of 10 a minute, 2 minutes make 20 coins and 4 minutes make 40; 5
                // minutes are not drawn.
                EXPECT_TRUE(count >= 20 && count <= 40) << count;
            }
        }
    }
    // Both are static and would carry over into whatever runs next.
    UIGuide::isGuide = false;
    Data::saleMin = 0;
}

}  // namespace
}  // namespace fm
