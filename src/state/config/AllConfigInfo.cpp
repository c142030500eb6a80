/*
 * Builds the whole set of tables in one pass, naming for each field the file to read and the row
 * type to read it as. Plain tables go through `ReadTable`, while those with levels also pass the
 * key scheme that says whose levels they are. The set is a local value returned at the end, so an
 * error thrown on the way leaves the caller with no half-filled one.
 */
#include "state/config/AllConfigInfo.h"

#include "state/config/loading/RecordColumns.h"
#include "state/config/loading/TableReader.h"

namespace fm {
namespace {

// A level row's id packs its owner and its level: dividing by the stride gives the owner and the
// remainder gives the level, as `PriceLevelTable` does with `kFarmKeyStride`. Levels must
// therefore stay below the stride.
constexpr LevelKeys kByFarm{"farms", kFarmKeyStride};
constexpr LevelKeys kByWorld{"worlds", kParkingLotKeyStride};
constexpr LevelKeys kByChannel{"channels", kChannelKeyStride};
constexpr LevelKeys kShared{"", 10000};

}  // namespace

AllConfigInfo AllConfigInfo::Load() {
    AllConfigInfo all;
    all.textConfigs = TextTable::Load();
    all.rebirthConfigs = ReadTable<RebirthConfig>("rebirth");
    all.farmGridConfigs = ReadTable<FarmGridConfig>("farmGrid");
    all.farmConfigs = ReadTable<FarmBaseConfig>("farmBase");
    all.farmPriceGradeConfigs = ReadTable<FarmPriceGradeConfig>("farmPriceGrade");
    all.farmFarmerLevelConfigs = ReadLevelTable<FarmFarmerLevelConfig>("farmFarmerLevel", kByFarm);
    all.farmProductSpeedLevelConfigs = ReadLevelTable<FarmProductSpeedLevelConfig>("farmProductSpeedLevel", kByFarm);
    all.farmTradeTimeLevelConfigs = ReadLevelTable<FarmTradeLevelConfig>("farmTradeTimeLevel", kByFarm);
    all.waiterLevelConfigs = ReadLevelTable<WaiterLevelConfig>("waiterLevel", kByFarm);
    all.customerBuyCountConfigs = ReadTable<CustomerBuyCountConfig>("customerBuyCount");
    all.cropConfigs = ReadTable<CropConfig>("crop");
    all.vipCustomerConfigs = ReadLevelTable<VipCustomerConfig>("vipCustomer", kByFarm);
    all.vipFarmerConfigs = ReadLevelTable<VipFarmerConfig>("vipFarmer", kByFarm);
    all.cropStrengthenConfigs = ReadLevelTable<CropStrengthenConfig>("cropStrengthen", kByFarm);
    all.parkingLotConfigs = ReadLevelTable<ParkingLotConfig>("parkingLot", kByWorld);
    all.parkingLotRateLvConfigs = ReadLevelTable<ParkingLotRateLvConfig>("parkingLotRateLv", kShared);
    all.carConfigs = ReadTable<CarConfig>("car");
    all.farmerConfigs = ReadTable<FarmerConfig>("farmer");
    all.customerConfigs = ReadTable<CustomerConfig>("customer");
    all.channelConfigs = ReadTable<ChannelConfig>("channel");
    all.channelLevelConfigs = ReadLevelTable<ChannelLevelConfig>("channelLevel", kByChannel);
    all.conditionConfigs = ReadTable<ConditionConfig>("condition");
    all.itemConfigs = ReadTable<ItemConfig>("item");
    all.vipAdConfigs = ReadTable<VipAdConfig>("vipAd");
    all.guideConfigs = ReadTable<GuideConfig>("guide");
    all.guideStepConfigs = ReadTable<GuideStepConfig>("guideStep");
    all.vendingConfigs = ReadTable<VendingConfig>("vending");
    all.taskConfigs = ReadTable<TaskConfig>("task");
    all.orderConfigs = ReadTable<OrderConfig>("order");
    all.adActivityConfigs = ReadTable<AdActivityConfig>("adActivity");
    all.gemGoodsConfigs = ReadTable<GemGoodsConfig>("gemGoods");
    all.coinGoodsConfigs = ReadTable<CoinGoodsConfig>("coinGoods");
    // This must come after `farmPriceGradeConfigs` is read, because the price table takes its own
    // copy of the grades here. Any earlier, it would copy an empty table and its rows would get no
    // grade.
    all.farmPriceLevelConfigs = {ReadKeyLevels<FarmPriceLevelConfig>("farmPriceLevel", kByFarm),
                                 all.farmPriceGradeConfigs};
    return all;
}

}  // namespace fm
