/*
 * Tests the timed boosts of the main screen: the fast sale, the fast gate, the train, the fast
 * crops, the fast build and the visitor's reward. A boost goes through an offer, a page, an ad and
 * a countdown, and the tests follow that path with taps and waits and read the panel's fields
 * between the steps. Two records have to agree: the countdown on the panel, and the start time in
 * the save that the managers go by. Several values, such as tradeSpeed, are static and outlive a
 * world, so some tests change worlds or stay away in the middle of a boost.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boosts/VipBoostClock.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipChannelMgr.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTradeMgr.h"
#include "shop/offers/UIFastBuild.h"
#include "shop/offers/UIStockSpeed.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "support/GameTest.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;

class VipBoostsTest : public GameTest {
protected:
    // Kept out of the constructor, so that a test can put saves and preferences in place before
    // the world starts.
    void Start() {
        Do("ready");
        main = UIMainMenuPanel::Current();
    }
    /// The offer's page as the main-menu page's button opens it.
    void OpenTrade() {
        // The button's handler runs before the event that shows the page, so the offer is already
        // marked as taken when the page comes up.
        main->BtnTrade();
        VipTradeEvent::showVipTradePanel.Raise();
        Do("wait 1");
    }

    Ref<UIMainMenuPanel> main;
};

TEST_F(VipBoostsTest, AStoredStartCountsUnlessItIsNoDateOrMoreThanADayAhead) {
    Start();
    const std::int64_t now = VipBoostClock::NowTicks();
    struct Case {
        const char* what;
        std::int64_t stored;
        std::int64_t loaded;
    };
    // The limit lies a day ahead: one hour is kept and two days load as 0, which means no boost.
    // The last two rows lie just outside what a date can hold, below the first tick and above the
    // last.
    const Case cases[] = {
        {"no boost", 0, 0},
        {"ten seconds ago", now - 10 * kSecond, now - 10 * kSecond},
        {"an hour ahead, the clock set back", now + 3600 * kSecond, now + 3600 * kSecond},
        {"two days ahead", now + 2 * DateTime::kTicksPerDay, 0},
        {"no date", -5, 0},
        {"past the calendar", DateTime::kMaxTicks + 1, 0},
    };
    for (const Case& c : cases) {
        SaveFile::Save(SaveKey::lastVipTradeTicksKey, c.stored);
        EXPECT_EQ(VipBoostClock::LoadStart(SaveKey::lastVipTradeTicksKey), c.loaded) << c.what;
    }
    // 10.5 seconds ago counts as 10, so only whole seconds are used.
    EXPECT_FLOAT_EQ(VipBoostClock::GetUseTimeSecond(now - 10 * kSecond - kSecond / 2), 10);

    SaveFile::Delete(SaveKey::lastVipChannelTicksKey);
    EXPECT_EQ(VipBoostClock::LoadStart(SaveKey::lastVipChannelTicksKey), 0);
    EXPECT_EQ(SaveFile::Load<std::int64_t>(SaveKey::lastVipChannelTicksKey), 0) << "a missing start is stored at once";
    TakeFaults();
}

TEST_F(VipBoostsTest, EachOfferComesAfterItsWaitForFortySecondsAndAgainAfterAnotherWait) {
    Start();
    // What each offer's button was told, and when, in half seconds from the start of the world.
    struct Told {
        int at;
        bool shown;
        bool operator==(const Told&) const = default;
    };
    // The listeners below hold this by reference and note its value when they are called, so the
    // loop has to count in this very variable.
    int now = 0;
    List<Told> trade, train, channel;
    Subscription heardTrade = MainMenuUIEvent::showVipTradeBtn.Add(Owner::WholeRun(), [&](bool shown) {
        trade.push_back({now, shown});
    });
    Subscription heardTrain = MainMenuUIEvent::showVipTrainBtn.Add(Owner::WholeRun(), [&](bool shown) {
        train.push_back({now, shown});
    });
    // The gate's window is watched by polling: its flag is read after each step and only a change
    // is noted.
    bool windowWasOpen = VipChannelMgr::Instance().vipChannelBtnCanShow;
    // 220 steps of half a second cover 110 seconds, enough for the sale and the gate to come round
    // a second time.
    for (now = 1; now <= 2 * 110; ++now) {
        RunSeconds(0.5);
        const bool open = VipChannelMgr::Instance().vipChannelBtnCanShow;
        if (open != windowWasOpen) channel.push_back({now, open});
        windowWasOpen = open;
    }
    // The listeners were added for the whole run but point to variables of this test, so they have
    // to be cancelled before those are gone.
    heardTrade.Cancel();
    heardTrain.Cancel();
    // The sale's start check hides its button; the gate's window opens for a crowded gate to ask; no train is in the
    // world, so the train's offer shows.
    EXPECT_EQ(trade, (List<Told>{{2, false}, {62, true}, {142, false}, {202, true}}));
    // In seconds, the sale shows from 31 to 71 and again at 101, and the gate from 21 to 61 and
    // again at 81. Both stay for forty seconds, but the sale then waits thirty and the gate
    // twenty. The train below shows from 51 to 91.
    EXPECT_EQ(channel, (List<Told>{{42, true}, {122, false}, {162, true}}));
    EXPECT_EQ(train, (List<Told>{{102, true}, {182, false}}));
}

TEST_F(VipBoostsTest, TheFastSaleRunsFortySecondsAtDoublePaceAndEndsTheFastCropsWithIt) {
    Start();
    const float normal = Data::GetFarmProductTime(0);
    OpenTrade();
    EXPECT_FALSE(main->tradeCanShow) << "no new offer while its page is up";
    Do("expect text every sale is instant\nexpect fits\nads watch\ntap adBtn\nwait 6");
    EXPECT_TRUE(VipTradeMgr::vipTradeIsOpen);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 2);
    EXPECT_TRUE(main->isStockSpeed);
    EXPECT_TRUE(main->tradeCanShow);
    // Two effects multiply: the sale doubles the pace and the fast crops triple it, which leaves a
    // sixth of the normal time.
    EXPECT_NEAR(Data::GetFarmProductTime(0), normal / 6, 1e-4);
    Do("expect visible timeTradeNode");

    // Started now, the fast crops would have a minute to run, well past the end of the sale, so
    // finding them off below shows that the sale ended them.
    main->StockWatchSuccess();
    Do("wait 36");
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 1);
    EXPECT_FALSE(main->isStockSpeed) << "the sale's end switches the fast crops off, running or not";
    EXPECT_FLOAT_EQ(Data::GetFarmProductTime(0), normal);
    // The counter is set below zero and has to climb back before the next offer is due.
    EXPECT_LT(main->countTradeShowTime, -55) << "a minute's pause before the next offer";
    // The manager's flag goes by the stored start and not by the panel's countdown, so it gets two
    // more seconds to follow.
    Do("expect not visible timeTradeNode\nwait 2");
    EXPECT_FALSE(VipTradeMgr::vipTradeIsOpen);
}

TEST_F(VipBoostsTest, ABoostWhoseCountdownComesToExactlyNothingEnds) {
    Start();
    main->TradeWatchSuccess();
    main->StockWatchSuccess();
    // Leaves each countdown exactly the time of one frame, so the next frame brings it to 0 and
    // not below. A test for less than zero alone would miss the end.
    main->effectTrade = main->effectStock = Time::Delta();
    RunFrames(1);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 1);
    EXPECT_FALSE(main->isStockSpeed);
    EXPECT_FALSE(main->timeTradeNode->IsActive());
    EXPECT_FALSE(main->timeStockNode->IsActive());
}

TEST_F(VipBoostsTest, ASaleLeftRunningByAWorldChangeLeavesNoDoublePaceBehind) {
    Start();
    OpenTrade();
    Do("tap adBtn\nwait 6\nworld 2\nready\nwait 1");
    // tradeSpeed is static, so the new world would inherit the doubled pace if it were not set
    // back.
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 1);
    EXPECT_TRUE(VipTradeMgr::vipTradeIsOpen) << "the counters stay fast until its time is up";
    Do("expect not visible timeTradeNode\nwait 35");
    EXPECT_FALSE(VipTradeMgr::vipTradeIsOpen);
}

TEST_F(VipBoostsTest, AnAbsenceTakesItsTimeOffTheSalesCountdownAndOneLongerThanTheSaleEndsIt) {
    Start();
    OpenTrade();
    Do("tap adBtn\nwait 6\naway 10\nwait 1");
    // Of 40 seconds, 7 were waited and 10 spent away, which leaves about 23. The two checks accept
    // anything above 21 and up to 24.
    EXPECT_LE(main->effectTrade, 40 - 7 - 10 + 1) << "the countdown shows what the sale has left by the clock";
    EXPECT_GT(main->effectTrade, 40 - 7 - 10 - 2);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 2);
    // Two minutes away are longer than the whole sale, so the return has to end it along with the
    // fast crops it switched on.
    Do("away 120\nwait 1\nexpect not visible timeTradeNode");
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 1) << "no doubled pace outlives the sale";
    EXPECT_FALSE(main->isStockSpeed);
    EXPECT_FALSE(VipTradeMgr::vipTradeIsOpen);
}

TEST_F(VipBoostsTest, ASkippedAdGivesNoSaleAndNoOfferForTheRestOfTheWorld) {
    Start();
    OpenTrade();
    Do("ads skip\ntap adBtn\nwait 8");
    EXPECT_FALSE(VipTradeMgr::vipTradeIsOpen);
    EXPECT_FLOAT_EQ(UIMainMenuPanel::tradeSpeed, 1);
    // The offer was blocked when its page opened, and a skipped ad does not lift that.
    EXPECT_FALSE(main->tradeCanShow);
    // The offer no longer comes by itself, so its page is opened by hand to try the other way out.
    OpenTrade();
    Do("tap noThanksBtn\nwait 1");
    EXPECT_TRUE(main->tradeCanShow) << "declining lets the offer come again";
}

TEST_F(VipBoostsTest, TheFastGateLetsEveryoneInForFortySeconds) {
    Start();
    main->BtnChannel();
    VipChannelEvent::showVipChannelPanel.Raise();
    Do("wait 1\nexpect text every gate lets customers in within 0.5 s\ntap adBtn\nwait 6");
    EXPECT_TRUE(VipChannelMgr::Instance().vipChannelIsOpen);
    EXPECT_TRUE(main->channelCanShow);
    Do("expect visible timeChannelNode\nwait 36\nexpect not visible timeChannelNode\nwait 2");
    EXPECT_FALSE(VipChannelMgr::Instance().vipChannelIsOpen);
    // The end of the boost writes 0 over the stored start. The default of -1 tells a stored 0 from
    // a missing entry.
    EXPECT_EQ(SaveFile::Load<std::int64_t>(SaveKey::lastVipChannelTicksKey, -1), 0);
}

TEST_F(VipBoostsTest, TheFirstTrainIsFreeAndLaterOnesComeOnlyForAWatchedAd) {
    Start();
    // The service is left without an ad before the tap, so a train that comes all the same was
    // free.
    Do("until visible vipTrainBtn within 100\ntap vipTrainBtn\nwait 1\nexpect label adTxt == Free!\nads none\n"
       "tap adBtn\nwait 1");
    EXPECT_TRUE(CarMgr::Instance().hasTrain);
    EXPECT_EQ(ISave::GetInt("Game_FirstTrainFree", 0), 1);
    EXPECT_TRUE(main->trainCanShow);

    // A train in the world keeps the next offer away, so this waits up to two minutes for it to
    // leave. The check after the loop tells a departure from running out of time.
    for (int second = 0; second < 120 && CarMgr::Instance().hasTrain; ++second) RunSeconds(1);
    ASSERT_FALSE(CarMgr::Instance().hasTrain);
    Do("until visible vipTrainBtn within 100\ntap vipTrainBtn\nwait 1\nexpect label adTxt == Watch an ad\n"
       "ads skip\ntap adBtn\nwait 8");
    EXPECT_FALSE(CarMgr::Instance().hasTrain);
    EXPECT_FALSE(main->trainCanShow);
}

TEST_F(VipBoostsTest, AnOwnerOfTheNewPlayerPackIsOfferedNoTrainForAnAdThoughItsTimeRunsOn) {
    // Has to be in the save before the world starts.
    Do("put save hasNewPlayerGiftKey true");
    Start();
    bool timed = false;
    for (int second = 0; second < 100; ++second) {
        RunSeconds(1);
        ASSERT_FALSE(main->btnTrain->IsActive()) << "the pack's own free trains take its place, at " << second << " s";
        // Remembers whether the offer's time ever ran. Without this the test would also pass if
        // the offer had never come due.
        timed = timed || main->countTrain > 0;
    }
    EXPECT_TRUE(timed) << "the hidden offer's time still runs";
}

TEST_F(VipBoostsTest, TheFastCropsPopupCancelsOrRunsAMinuteForAnAd) {
    // A static switch, turned on for this test and set back at its end.
    IGame::showBuildAnim = true;
    Start();
    main->BtnStock();
    Do("wait 1\nexpect text Crops grow 3x as fast for a minute\nexpect fits");
    EXPECT_FALSE(main->stockCanShow);
    Do("tap btnClose\nwait 1");
    EXPECT_TRUE(main->stockCanShow);
    EXPECT_FALSE(main->uiStockSpeed->node->IsActive());

    main->BtnStock();
    Do("wait 1\ntap btnWatch\nwait 6\nexpect visible timeStockNode");
    EXPECT_TRUE(main->isStockSpeed);
    // 6 + 55 = 61 seconds since the tap, just over the minute.
    Do("wait 55\nexpect not visible timeStockNode");
    EXPECT_FALSE(main->isStockSpeed);
    // The pause before the next offer starts about twenty seconds below zero, shorter than the
    // sale's minute.
    EXPECT_LT(main->countStockShowTime, -19);
    IGame::showBuildAnim = false;
}

TEST_F(VipBoostsTest, TheFastBuildFinishesTheSiteItWasOpenedForOnlyForAWatchedAd) {
    Do("put pref Game_FarmBuilding_1 1");
    Start();
    main->uiFastBuild->OpenUI(1);
    // After a skipped ad the site is still unbuilt and the window stays open, so the same window
    // can be used for the second try.
    Do("wait 1\nexpect fits\nads skip\ntap btnWatch\nwait 8\nexpect farms == 1");
    EXPECT_TRUE(main->uiFastBuild->node->IsActive());
    Do("ads watch\ntap btnWatch\nwait 7\nexpect farms == 2");
    EXPECT_FALSE(main->uiFastBuild->node->IsActive());
}

TEST_F(VipBoostsTest, TheVisitorsButtonStaysAMinuteAndUntakenRewardsCountRoundInFours) {
    Start();
    main->VipArrive();
    // The text 00:5 fits any reading from 00:50 to 00:59, so the check does not hang on the exact
    // second.
    Do("wait 1\nexpect visible tvBtn\nexpect text 00:5");
    Do("wait 60\nexpect not visible tvBtn");
    // Letting the button run out counts as one reward not taken, just as a refusal does.
    EXPECT_EQ(UIMainMenuPanel::vipRewardNumber, 1);
    // One factor for each further refusal, starting from a count of 1. The fifth equals the first
    // because the round has four steps.
    const float muls[] = {0.7f, 0.7f, 1.1f, 1, 0.7f};
    for (const float mul : muls) {
        EXPECT_FLOAT_EQ(main->GetVipMul(), mul) << UIMainMenuPanel::vipRewardNumber;
        main->VipCancle();
    }
    // A reward that is taken sets the count back to 0, not just one step down.
    main->VipWatchSuccess();
    EXPECT_EQ(UIMainMenuPanel::vipRewardNumber, 0);
}

TEST_F(VipBoostsTest, AVisitComesEarlyOnlyToAPlayerShortOfHalfTheNextLevel) {
    Start();
    // After 11 seconds the first test has passed without a visit, and the 20 seconds that follow
    // reach the second, which lets the visitor come whatever the coins.
    Do("grant coins 100000000\nwait 11");
    EXPECT_TRUE(main->vipCanShow) << "a rich player waits for the second test";
    Do("wait 20");
    EXPECT_FALSE(main->vipCanShow);
    main->VipGoToShip();
    EXPECT_TRUE(main->vipCanShow);
}

TEST_F(VipBoostsTest, TrainingOpensAtTheStartOnceTheFirstFarmHasItsLevel) {
    // Writes the one farm with the given level as its priceLv and every other field the same, so
    // only the level can decide the outcome.
    const auto firstFarmAt = [this](int level) {
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":)" + std::to_string(level) +
           R"(,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,)"
           R"("cropStrengthenLv":0,"isBuy":true}])");
    };
    firstFarmAt(399);
    // The level is looked at when a world starts, so each of the two needs a start of its own: 399
    // gets it through RunApart and 400 in this test's game. Together they put the limit at exactly
    // 400.
    ASSERT_TRUE(RunApart("ready\nexpect pref Game_UnlockTrain == null"));
    firstFarmAt(400);
    Do("ready\nexpect pref Game_UnlockTrain == 1");
}

}  // namespace
}  // namespace fm
