#pragma once

#include "state/config/PriceLevelTable.h"
#include "state/config/Table.h"
#include "state/config/TextTable.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/config/records/ShopConfigs.h"
#include "state/config/records/TaskConfigs.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

/// All of the designers' tables. A text field whose name ends in `Id`, and each `name`, `des` and `description`, holds
/// the id of a text.
struct AllConfigInfo {
    /// Reads `assets/tables/` and `assets/texts/`. Throws an `AssetError` for a file that cannot be read as its table.
    static AllConfigInfo Load();

    TextTable textConfigs;
    Table<RebirthConfig> rebirthConfigs;
    Table<FarmGridConfig> farmGridConfigs;
    Table<FarmBaseConfig> farmConfigs;
    PriceLevelTable farmPriceLevelConfigs;
    Table<FarmPriceGradeConfig> farmPriceGradeConfigs;
    Table<FarmFarmerLevelConfig> farmFarmerLevelConfigs;
    Table<FarmProductSpeedLevelConfig> farmProductSpeedLevelConfigs;
    Table<FarmTradeLevelConfig> farmTradeTimeLevelConfigs;
    Table<WaiterLevelConfig> waiterLevelConfigs;
    Table<CustomerBuyCountConfig> customerBuyCountConfigs;
    Table<CropConfig> cropConfigs;
    Table<VipCustomerConfig> vipCustomerConfigs;
    Table<VipFarmerConfig> vipFarmerConfigs;
    Table<CropStrengthenConfig> cropStrengthenConfigs;
    Table<ParkingLotConfig> parkingLotConfigs;
    Table<ParkingLotRateLvConfig> parkingLotRateLvConfigs;
    Table<CarConfig> carConfigs;
    Table<FarmerConfig> farmerConfigs;
    Table<CustomerConfig> customerConfigs;
    Table<ChannelConfig> channelConfigs;
    Table<ChannelLevelConfig> channelLevelConfigs;
    Table<ConditionConfig> conditionConfigs;
    Table<ItemConfig> itemConfigs;
    Table<VipAdConfig> vipAdConfigs;
    Table<GuideConfig> guideConfigs;
    Table<GuideStepConfig> guideStepConfigs;
    Table<VendingConfig> vendingConfigs;
    Table<TaskConfig> taskConfigs;
    Table<OrderConfig> orderConfigs;
    Table<AdActivityConfig> adActivityConfigs;
    Table<GemGoodsConfig> gemGoodsConfigs;
    Table<CoinGoodsConfig> coinGoodsConfigs;
};

}  // namespace fm
