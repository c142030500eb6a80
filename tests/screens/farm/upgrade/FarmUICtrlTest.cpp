/*
 * Checks how upgrade requests for a farm are carried out, and the figures worked out for its page.
 * Most tests raise an event for farm 0 in a ready game and, on the very next line, read the farm's
 * level, the player's balance or the shared page data, so the handlers must finish inside Raise.
 * The progress and production tests fill a FarmInfo of their own, which leaves the game's farms
 * untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class FarmUICtrlTest : public GameTest {
protected:
    FarmUICtrlTest() { Do("ready"); }

    // Gives the live record, so a test that writes to it changes the game itself. The pointer is
    // not checked, so the id must belong to an existing farm.
    static FarmInfo& Farm(int farmId) { return *FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId); }
    static double Balance(Item item) { return PlayerMgr::Instance().GetItemNum(item); }
    static FarmUIMgr& Mgr() { return FarmUIMgr::Instance(); }
};

TEST_F(FarmUICtrlTest, APaidPriceRequestIsAppliedAndRefreshedBeforeItReturns) {
    FarmInfo& farm = Farm(0);
    const double coins = Balance(Item::Coin);
    // Plants a different icon name, so that the refresh has a change to notice and must set the
    // crop icon flag checked below.
    Mgr().GetData().farmUpgradeData.cropIconName = "someone else's";
    FarmUIEvent::onPriceLvUp.Raise(0);
    EXPECT_EQ(farm.priceLv, 2);
    EXPECT_EQ(Balance(Item::Coin), coins) << "whoever asks has paid";
    EXPECT_EQ(Mgr().GetData().farmUpgradeData.priceLv, 2);
    EXPECT_TRUE(Mgr().GetData().isShowLvUpEffect);
    EXPECT_TRUE(Mgr().GetData().isShowCropIconChangeEffect) << "the icon held before was another";

    // At the top there is no next row, so nothing is granted.
    farm.priceLv = 5000;
    // The listener is a lambda turned into a plain function pointer, which cannot capture. The
    // counter is static so that it can be reached without a capture.
    static int granted = 0;
    const Subscription counting = FarmUIEvent::onPriceLvUpSuccess.Add(Delegate<int>{+[](int) { ++granted; }});
    FarmUIEvent::onPriceLvUp.Raise(0);
    counting.Cancel();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(farm.priceLv, 5000);
}

TEST_F(FarmUICtrlTest, AVipLevelIsChargedAsItsRowSaysAndOnlyWhenItCanBePaid) {
    struct Case {
        Event<int>* request;
        int FarmInfo::*level;
    };
    const Case cases[] = {{&FarmUIEvent::onCustomerVipLvUp, &FarmInfo::vipCustomerLv},
                          {&FarmUIEvent::onFarmerVipLvUp, &FarmInfo::vipFarmerLv},
                          {&FarmUIEvent::onCropStrengthenLvUp, &FarmInfo::cropStrengthenLv}};
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    for (const Case& c : cases) {
        FarmInfo& farm = Farm(0);
        const int before = farm.*c.level;
        Do("grant gems -1000000\ngrant coins -1000000");
        c.request->Raise(0);
        EXPECT_EQ(farm.*c.level, before) << "nothing to pay with";

        Do("grant gems 1000000\ngrant coins 1000000000");
        // Both balances are read after the grants, so the only difference left to measure is the
        // charge.
        const double gems = Balance(Item::Gem);
        const double coins = Balance(Item::Coin);
        c.request->Raise(0);
        ASSERT_EQ(farm.*c.level, before + 1);
        // The three row types are unrelated but share costNum and costId. The price is on the row
        // of the level being reached: going from 0 to 1 pays what row 1 says.
        double cost = 0;
        int costId = 0;
        if (c.level == &FarmInfo::vipCustomerLv) {
            const auto row = farms.GetVipCustomerConfig(0, before + 1);
            cost = row->costNum, costId = row->costId;
        } else if (c.level == &FarmInfo::vipFarmerLv) {
            const auto row = farms.GetVipFarmerConfig(0, before + 1);
            cost = row->costNum, costId = row->costId;
        } else {
            const auto row = farms.GetCropStrengthenConfig(0, before + 1);
            cost = row->costNum, costId = row->costId;
        }
        const double paid =
            costId == static_cast<int>(Item::Gem) ? gems - Balance(Item::Gem) : coins - Balance(Item::Coin);
        EXPECT_DOUBLE_EQ(paid, cost);
    }
}

TEST_F(FarmUICtrlTest, AWorkerLevelWaitsForThePriceLevelItNeedsAndChargesNothingMeanwhile) {
    FarmInfo& farm = Farm(0);
    const auto next = FarmGridMgr::Instance().GetFarmerLevelConfig(0, farm.farmerLv + 1);
    ASSERT_TRUE(next);
    ASSERT_GT(next->priceLvLimit, 1);
    // With coins in plenty, the price level is the only thing left that can refuse the request.
    Do("grant coins 1000000000");
    const double coins = Balance(Item::Coin);
    // One level short of the limit is the closest case that must still fail: a limit of 100 gives
    // 99.
    farm.priceLv = next->priceLvLimit - 1;
    FarmUIEvent::onFarmerLvUp.Raise(0);
    EXPECT_EQ(farm.farmerLv, 1);
    EXPECT_EQ(Balance(Item::Coin), coins);
}

TEST_F(FarmUICtrlTest, APriceRefreshWithoutItsGradeRowKeepsTheMultipleItShowed) {
    FarmInfo& farm = Farm(0);
    // A refresh with a valid grade comes first, so there is a real multiple to keep once the row
    // is missing.
    Mgr().UpdatePriceData(&farm);
    const double multiple = Mgr().GetData().farmUpgradeData.curIncomeMutiple;
    ASSERT_GT(multiple, 0);
    farm.priceGrade = 99;
    Log::ResetErrorCount();
    Mgr().UpdatePriceData(&farm);
    EXPECT_EQ(Mgr().GetData().farmUpgradeData.curIncomeMutiple, multiple);
    EXPECT_EQ(Mgr().GetPriceLvProgress(&farm, farm.priceLv), 0);
    EXPECT_GT(Log::ErrorCount(), 0) << "the broken table is logged";
    Log::ResetErrorCount();
}

TEST_F(FarmUICtrlTest, ThePriceProgressRunsThroughTheGradeAlone) {
    // Farm 0's first grade ends at level 24 and its second at 49.
    FarmInfo farm;
    farm.farmId = 0;
    farm.priceGrade = 2;
    // Grade 2 covers the 25 levels after 24, so level 37 is 13 levels in, which is 13/25 or 0.52.
    EXPECT_FLOAT_EQ(Mgr().GetPriceLvProgress(&farm, 37), 13.0f / 25);
    EXPECT_FLOAT_EQ(Mgr().GetPriceLvProgress(&farm, 49), 1);
    farm.priceGrade = 1;
    EXPECT_FLOAT_EQ(Mgr().GetPriceLvProgress(&farm, 12), 0.5f);
    EXPECT_EQ(Mgr().GetPriceLvProgress(nullptr, 12), 0);
}

TEST_F(FarmUICtrlTest, ProductionAMinuteIsOutputTimesWorkersOverTheCropsTime) {
    FarmInfo farm;
    farm.output = 2;
    farm.productTime = 12;
    farm.farmerLv = 3;
    // 2 output x 3 workers x 60 seconds / 12 seconds = 30 a minute.
    EXPECT_DOUBLE_EQ(Mgr().GetFarmProductTotalSpeed(&farm), 30);
    // A production time of zero gives a speed of 0 instead of a division by zero.
    farm.productTime = 0;
    EXPECT_EQ(Mgr().GetFarmProductTotalSpeed(&farm), 0);
}

}  // namespace
}  // namespace fm
