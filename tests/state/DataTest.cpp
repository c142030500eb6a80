/*
 * Pins down the lookups of `Data`: the list of open farms, prices, upgrade cards, production
 * times, queue fill and store prices. Expected values come from the real tables or from small
 * states laid out in `IGame`, `FarmGridMgr` and the store, which `Data` reads when asked. The
 * fixture takes back the open farms, the world, the subscription and the cards after each test.
 */
#include <memory>

#include "engine/platform/Store.h"
#include "farm/farms/FarmGridMgr.h"
#include "state/Data.h"
#include "state/DataFixture.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

class DataTest : public DataFixture {
protected:
    static const FarmPriceLevelConfig& PriceLevel(int farmId, int level) {
        // The row has to exist, since the result of `Find` is dereferenced at once.
        return *GameDataManager::Instance().GetAllFarmPriceLevelConfig().Find(FarmLevelKey(farmId, level));
    }
};

TEST_F(DataTest, OpenFarmsAreKeptOnceEachAndTheNewestIsTheHighestId) {
    EXPECT_FALSE(Data::GetLastFarmInfo());
    // The higher id is opened first, so the newest farm cannot be confused with the one added
    // last.
    const Ref<FarmInfo> second = AddFarm(1);
    const Ref<FarmInfo> first = AddFarm(0);
    // Neither a repeated farm nor a null one may change the list, which stays at two.
    Data::AddOpen(first);
    Data::AddOpen(nullptr);

    EXPECT_EQ(Data::openList.Count(), 2);
    EXPECT_EQ(Data::GetLastFarmInfo(), second);
    EXPECT_EQ(Data::GetFarmInfo(0), first);
    EXPECT_FALSE(Data::GetFarmInfo(5));

    // A farm that went with its scene gives way to the one that stands there now.
    auto& farms = FarmGridMgr::Instance()._farmInfos;
    // Assigning the pointer destroys the old record while the list still has an entry for id 0;
    // adding the new one must take over that entry and not make a third.
    farms[0] = std::make_unique<FarmInfo>();
    const Ref<FarmInfo> again = farms[0].get();
    Data::AddOpen(again);
    EXPECT_EQ(Data::openList[0], again);
    EXPECT_EQ(Data::openList.Count(), 2);

    Data::ClearOpen();
    EXPECT_FALSE(Data::GetLastFarmInfo());
}

TEST_F(DataTest, AFarmOutsideTheTableHasNoPriceAndNoName) {
    const int farms = GameDataManager::Instance().GetAllFarmBaseConfigs().Count();
    EXPECT_GT(Data::GetFarmPrice(0), 0);
    EXPECT_NE(Data::GetFarmName(0), "");
    // One step outside at either end: with N farms the valid ids are 0 to N - 1.
    for (const int farmId : {-1, farms}) {
        EXPECT_EQ(Data::GetFarmPrice(farmId), -1) << farmId;
        EXPECT_EQ(Data::GetFarmName(farmId), "") << farmId;
    }
    EXPECT_EQ(Data::GetFarmMaxNum(), 11);
    EXPECT_GE(Data::GetFarmSpeedMax(), 1);
}

TEST_F(DataTest, DiscountsNeverTakeAPriceBelowAHundredth) {
    struct Case {
        float discount;
        float factor;
    };
    // The factor is 1 less the discount, held at 0.01 from below: 0.3 gives 0.7, while 1.6 would
    // give -0.6 and gives 0.01 instead.
    for (const Case& c : {Case{0, 1}, Case{0.3f, 0.7f}, Case{0.99f, 0.01f}, Case{1, 0.01f}, Case{1.6f, 0.01f}}) {
        EXPECT_FLOAT_EQ(Data::PriceFactor(c.discount), c.factor) << c.discount;
    }
}

TEST_F(DataTest, AFarmsCardsCountByItsOwnRows) {
    // Farm 2's sale card is row 10; its speed card comes after the eleven sale cards.
    IGame::upgradeLv.assign(41, 0);
    IGame::upgradeLv[10] = 3;
    IGame::upgradeLv[21] = 2;
    // Three levels of the sale card make 0.6, which is 0.2 a level; two of the speed card make
    // 0.06, which is 0.03 a level.
    EXPECT_FLOAT_EQ(Data::GetFarmTradeUpgradeAdd(2), 0.6f);
    EXPECT_FLOAT_EQ(Data::GetFarmSpeedUpgradeAdd(2), 0.06f);
    EXPECT_FLOAT_EQ(Data::GetFarmTradeUpgradeAdd(1), 0);
    // Farm 2's speed card is row 21, so farm 40's would be row 59, past the 41 entries; that
    // counts as no upgrade.
    EXPECT_FLOAT_EQ(Data::GetFarmSpeedUpgradeAdd(40), 0);
    IGame::upgradeLv.clear();
    EXPECT_FLOAT_EQ(Data::GetFarmTradeUpgradeAdd(2), 0);
}

TEST_F(DataTest, AWorldCostsItsPriceLessTheSubscribersShare) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    const double second = worlds.Find(2)->costNum;
    EXPECT_DOUBLE_EQ(Data::GetWorldPrice(2), second);
    EXPECT_DOUBLE_EQ(Data::NextWorldPrice(), second);
    EXPECT_EQ(Data::GetWorldPrice(worlds.Count() + 1), 1) << "a world that does not exist";
    IGame::subscribe = true;
    // The share stays a float: 1 - 0.1f differs from a double 0.9 at about the eighth digit, which
    // is more than this comparison allows.
    EXPECT_DOUBLE_EQ(Data::GetWorldPrice(2), second * (1 - 0.1f));
}

TEST_F(DataTest, TheNextPriceLevelCostsItsRowUntilTheTop) {
    const int top = GameDataManager::Instance().GetAllFarmPriceLevelConfig().MaxLevel(2);
    struct Case {
        int priceLv;
        double cost;
    };
    // An upgrade costs what the row of the level to be reached says: level 1 pays row 2, top - 1
    // pays row top, and at the top there is nothing left to pay.
    for (const Case& c : {Case{1, PriceLevel(2, 2).costNum}, Case{top - 1, PriceLevel(2, top).costNum}, Case{top, 0}}) {
        // Called again for the same id, this keeps the record and only changes its level.
        AddFarm(2, true, c.priceLv);
        EXPECT_DOUBLE_EQ(Data::GetFarmUpgradePrice(2), c.cost) << c.priceLv;
    }
    EXPECT_EQ(Data::GetFarmUpgradePrice(9), 0) << "a farm without a record";
}

TEST_F(DataTest, ProductionTimeFallsWithTheFarmsSpeedCardAndNeverToNothing) {
    // Farm 0's speed card is row 19, at 3 % a level.
    AddFarm(0, true, 60);
    const float base = PriceLevel(0, 60).productTime;
    IGame::upgradeLv.assign(41, 0);
    struct Case {
        int cardLv;
        float time;
    };
    // Ten levels take 30 % off. Thirty-four would take 102 % off and turn the time negative, so it
    // is held at 0.1.
    for (const Case& c : {Case{0, base}, Case{10, base * (1 - 0.3f)}, Case{34, 0.1f}}) {
        IGame::upgradeLv[19] = c.cardLv;
        EXPECT_FLOAT_EQ(Data::GetFarmProductTime(0), c.time) << c.cardLv;
    }
    const float trade = GameDataManager::Instance().GetAllFarmTradeTimeLevelConfig().Find(1)->tradeTime;
    EXPECT_FLOAT_EQ(Data::GetFarmTradeTime(0), trade);
}

TEST_F(DataTest, QueueFillCountsEveryLineAgainstTheFarmsRoom) {
    EXPECT_EQ(Data::GetWaitProgress(), 0);

    const Ref<FarmInfo> farm = AddFarm(0);
    farm->waiterLv = 2;
    farm->maxQueueLenght = 5;
    EXPECT_EQ(Data::GetWaitProgress(), 0) << "a farm without its lines";

    auto& queues = FarmGridMgr::Instance()._farmGridQueueDic;
    queues[0].queueDic[0] = {11, 12};
    queues[0].queueDic[1] = {13};
    // Two lines with room for five each hold three in all: 3 / (2 × 5) = 0.3.
    EXPECT_FLOAT_EQ(Data::GetWaitProgress(), 0.3f);

    // With no waiter the room is 2 × 5 no longer but 0, and the answer has to be 0 and not a
    // division by it.
    farm->waiterLv = 0;
    EXPECT_EQ(Data::GetWaitProgress(), 0) << "no room at all";
}

TEST_F(DataTest, TheChannelCounterGrowsAndStartsOver) {
    EXPECT_EQ(Data::GetChannelNum(), 1);
    Data::SetChannelNum();
    Data::SetChannelNum();
    // The counter starts at 1, so two steps bring it to 3.
    EXPECT_EQ(Data::GetChannelNum(), 3);
    Data::SetChannelReset();
    EXPECT_EQ(Data::GetChannelNum(), 1);
}

TEST_F(DataTest, World4HasItsOwnTrainAndVendingMachine) {
    struct Case {
        int world;
        const char* path;
        const char* name;
        const char* vending;
    };
    // World 9 shows that the special names belong to world 4 itself and not to the worlds from 4
    // on.
    for (const Case& c : {Case{1, "Prefabs/Car/vipTrain", "vipTrain", "vending_0"},
                          Case{4, "Prefabs/Car/vipTrain4", "vipTrain4", "vending4"},
                          Case{9, "Prefabs/Car/vipTrain", "vipTrain", "vending_0"}}) {
        IGame::worldIdCur = c.world;
        EXPECT_EQ(Data::GetTrainPath(), c.path) << c.world;
        EXPECT_EQ(Data::GetTrainName(), c.name) << c.world;
        EXPECT_EQ(Data::GetVendingPath(), c.vending) << c.world;
    }
    EXPECT_EQ(Data::GetFarmEventName(3), "NewFarm3");
}

TEST_F(DataTest, StorePricesComeFromTheStoreInAnyCaseElseFromTheTable) {
    EXPECT_EQ(Data::GetIAPPrice("farm.subscription"), "$4.99");
    EXPECT_EQ(Data::GetIAPPrice(0), "$0.99");
    EXPECT_EQ(Data::GetIAPPrice(99), "");

    Store::Open({{"FARM.Subscription", "Club", "4,99 €"}, {"nothere", "Unknown", "1 €"}});
    // The store needs frames to answer; before it is ready, the table's prices would still be
    // returned.
    RunFrames(2);
    ASSERT_TRUE(Store::IsReady());
    EXPECT_EQ(Data::GetIAPPrice("farm.subscription"), "4,99 €");
    // Number 8 is the subscription's row, so asking by number and asking by id agree.
    EXPECT_EQ(Data::GetIAPPrice(8), "4,99 €");
    EXPECT_EQ(Data::GetIAPPrice("nothere"), "1 €") << "a product that the table lacks";
    EXPECT_EQ(Data::GetIAPPrice("gone"), "");
    EXPECT_EQ(Data::GetIAPPrice(99), "");
}

}  // namespace
}  // namespace fm
