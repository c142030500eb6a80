/*
 * Checks that gems and coins shown flying to the player are paid exactly once, whichever way the
 * flight ends: by landing, by a newer flight, by the loss of its controller, or by a payment ahead
 * of the last save. The tests note the balance, start flights through EffectCtrl or EffectMgr, and
 * compare the balance just before and after the landing. A later check follows several of them, to
 * catch a second payment. The last test covers how the effect pool reuses its members.
 */
#include "engine/scene/Node.h"
#include "scene/effects/EffectController.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// A flight waits 0.2 s, then flies for 1 s.
constexpr double kBeforeLanding = 1.1;
// Added to kBeforeLanding this gives 1.3 s, so the two waits stand 0.1 s either side of the
// landing at 1.2 s.
constexpr double kPastLanding = 0.2;

class RewardFlightTest : public GameTest {
protected:
    RewardFlightTest() { Do("ready"); }

    static EffectCtrl& Flights() { return EffectCtrl::Instance(); }
};

TEST_F(RewardFlightTest, AnAwardCountsOnceWhenItLands) {
    const double gems = Gems();
    const double coins = Coins();
    Flights().ShowFlyGemAnim({1, -3, 0}, 10, ItemGetType::Award);
    // Both currencies fly at once with different reasons, which shows that amount and reason are
    // kept apart for gems and coins.
    Flights().ShowFlyCoinAnim({}, 250, ItemGetType::Task);
    EXPECT_EQ(Flights().gemGetType(), ItemGetType::Award);
    EXPECT_EQ(Flights().coinGetType(), ItemGetType::Task);

    RunSeconds(kBeforeLanding);
    EXPECT_EQ(Gems(), gems) << "still in the air";
    EXPECT_EQ(Coins(), coins);
    RunSeconds(kPastLanding);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_EQ(Flights().awardGemCount(), 0);
    EXPECT_EQ(Flights().gemGetType(), ItemGetType::None);

    RunSeconds(3);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Coins(), coins + 250);
}

TEST_F(RewardFlightTest, ANewerFlightPaysTheOneItCutsShort) {
    const double gems = Gems();
    Flights().ShowFlyGemAnim({}, 10, ItemGetType::Award);
    RunSeconds(0.5);
    Flights().ShowFlyGemAnim({}, 20, ItemGetType::Award);
    EXPECT_EQ(Gems(), gems + 10) << "the first is paid when the second sets off";
    // This ends 1.6 s after the first flight began, past its own landing time of 1.2 s. The
    // balance must still stand at 10, or the first would have been paid twice.
    RunSeconds(kBeforeLanding);
    EXPECT_EQ(Gems(), gems + 10);
    RunSeconds(kPastLanding);
    EXPECT_EQ(Gems(), gems + 30);
    RunSeconds(2);
    EXPECT_EQ(Gems(), gems + 30) << "the first flight never lands";
}

TEST_F(RewardFlightTest, AFlightWhoseControllerGoesIsPaidAtOnceAndNeverAgain) {
    const double gems = Gems();
    // Cleared first, so that finding it true afterwards proves that this payment set it.
    PlayerMgr::Instance().isCustomerCompleteFirstTrade = false;
    Flights().ShowFlyGemAnim({}, 50, ItemGetType::None);
    RunSeconds(0.5);
    Flights().node->Destroy();
    // The node's removal takes effect with the frames, not within Destroy(), so they must run
    // before the balance is read.
    RunFrames(2);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_TRUE(PlayerMgr::Instance().isCustomerCompleteFirstTrade) << "a reason of none is paid as a normal one";
    RunSeconds(3);
    EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(RewardFlightTest, WhatIsInTheAirIsPaidBeforeTheLastSave) {
    const double coins = Coins();
    const double gems = Gems();
    Flights().ShowFlyCoinAnim({}, 100, ItemGetType::Award);
    Flights().ShowFlyGemAnim({}, 5, ItemGetType::Award);
    // This flight belongs to EffectMgr, not to EffectCtrl, yet the one call below must pay it too:
    // 100 + 40 coins.
    EffectMgr::Instance().PlayFlyCoin({}, false, 40);
    EffectCtrl::CreditRewardsInFlight();
    EXPECT_EQ(Coins(), coins + 140);
    EXPECT_EQ(Gems(), gems + 5);
    RunSeconds(2);
    EXPECT_EQ(Coins(), coins + 140) << "the flights land empty";
    EXPECT_EQ(Gems(), gems + 5);

    // No time passes before quitting, so the 7 gems can only come from the payment on the way out;
    // with the 5 from before that makes 12.
    Flights().ShowFlyGemAnim({}, 7, ItemGetType::Award);
    Do("quit");
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Gem), gems + 12);
}

TEST_F(RewardFlightTest, ACoinToTheTopBarLandsAndBursts) {
    const double coins = Coins();
    EffectMgr& effects = EffectMgr::Instance();
    const Ref<EffectController> empty = effects.Play(EffectMgr::kFlyCoin, {}, 1);
    empty->Stop();
    effects.PlayFlyCoin({2, -4, 0}, false, 0);
    effects.PlayFlyCoin({-2, 3, 0}, false, 30);
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), coins);
    RunSeconds(0.6);
    // Without a top bar the coins make for the middle of the screen.
    EXPECT_EQ(Coins(), coins + 30) << "a flight of 0 pays nothing";
    EXPECT_TRUE(empty->node->IsActive() == false);
    const Ref<EffectController> burst = effects.Play(EffectMgr::kBaoji, {}, 1);
    EXPECT_TRUE(burst->isPlaying);
}

TEST_F(RewardFlightTest, APoolRestartsItsFirstWhenAllArePlaying) {
    EffectMgr& effects = EffectMgr::Instance();
    List<Ref<EffectController>> played;
    for (int i = 0; i < 4; ++i) played.push_back(effects.Play(EffectMgr::kLot, {i * 0.5f, 0, -2}, 2));
    // No frame runs between these calls, so the earlier effects are still playing and a free one
    // has to be found for the next.
    for (int i = 1; i < 4; ++i) EXPECT_NE(played[i], played[i - 1]) << "each takes a free one";
    const Ref<EffectController> again = effects.Play(EffectMgr::kLot, {3, 0, -5}, 1);
    EXPECT_EQ(again, played[0]);
    EXPECT_EQ(again->node->Position(), Vec3(3, 0, -5));
    // Being reused has to restart the effect's clock as well as move it, or it would stop after
    // what was left of its first run.
    EXPECT_EQ(again->duration, again->durationMax);

    // The whole pool was started at the same moment, so one full duration ends the restarted
    // effect and the other three alike.
    RunSeconds(again->durationMax + 0.1);
    for (const Ref<EffectController>& effect : played) {
        EXPECT_FALSE(effect->isPlaying);
        EXPECT_FALSE(effect->node->IsActive()) << "pooled effects hide and stay";
    }
}

}  // namespace
}  // namespace fm
