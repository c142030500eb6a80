#pragma once

#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "state/config/AllConfigInfo.h"
#include "state/config/Language.h"

namespace fm {

/// Holds the designers' tables and the texts for the whole run. Rows never change or move, so they may be kept by
/// pointer; each table finds its own rows by id, so a reader needs no map of its own. Before `Init` all are empty.
class GameDataManager : public Singleton<GameDataManager> {
public:
    /// Loads everything. Throws an `AssetError` for a broken file.
    void Init();

    Ptr<const TextConfig> GetTextConfigure(std::string_view id) const { return gameData.textConfigs.Find(id); }

    /// The text as it is written in its cell; empty for an unknown id or a language that has no texts.
    /// `Language::None` stands for the player's setting.
    std::string GetText(std::string_view id, Language language) const;
    /// The same as it is shown, with its line breaks.
    std::string GetShownText(std::string_view id, Language language) const;

    const auto& GetAllRebirthConfigs() const { return gameData.rebirthConfigs; }
    const auto& GetAllFarmGridConfigs() const { return gameData.farmGridConfigs; }
    const auto& GetAllFarmBaseConfigs() const { return gameData.farmConfigs; }
    const auto& GetAllFarmPriceLevelConfig() const { return gameData.farmPriceLevelConfigs; }
    const auto& GetAllFarmPriceGradeConfig() const { return gameData.farmPriceGradeConfigs; }
    const auto& GetAllFarmFarmerLevelConfig() const { return gameData.farmFarmerLevelConfigs; }
    const auto& GetAllFarmProductSpeedLevelConfig() const { return gameData.farmProductSpeedLevelConfigs; }
    const auto& GetAllFarmTradeTimeLevelConfig() const { return gameData.farmTradeTimeLevelConfigs; }
    const auto& GetAllWaiterLvUpConfig() const { return gameData.waiterLevelConfigs; }
    const auto& GetAllCustomerBuyCountConfig() const { return gameData.customerBuyCountConfigs; }
    const auto& GetAllCropConfig() const { return gameData.cropConfigs; }
    const auto& GetAllVipCustomerConfig() const { return gameData.vipCustomerConfigs; }
    const auto& GetAllVipFarmerConfig() const { return gameData.vipFarmerConfigs; }
    const auto& GetAllCropStrengthenConfig() const { return gameData.cropStrengthenConfigs; }
    const auto& GetAllParkingLotConfig() const { return gameData.parkingLotConfigs; }
    const auto& GetAllParkRateLvConfig() const { return gameData.parkingLotRateLvConfigs; }
    const auto& GetAllCarConfigs() const { return gameData.carConfigs; }
    const auto& GetAllFarmerConfig() const { return gameData.farmerConfigs; }
    const auto& GetAllCustomerConfig() const { return gameData.customerConfigs; }
    const auto& GetAllChannelConfig() const { return gameData.channelConfigs; }
    const auto& GetAllChannelLevelConfig() const { return gameData.channelLevelConfigs; }
    const auto& GetAllConditionConfig() const { return gameData.conditionConfigs; }
    const auto& GetAllItemConfig() const { return gameData.itemConfigs; }
    const auto& GetAllVipAdConfig() const { return gameData.vipAdConfigs; }
    const auto& GetAllGuideConfig() const { return gameData.guideConfigs; }
    const auto& GetAllGuideStepConfig() const { return gameData.guideStepConfigs; }
    const auto& GetAllVendingConfigs() const { return gameData.vendingConfigs; }
    const auto& GetAllTaskConfigs() const { return gameData.taskConfigs; }
    const auto& GetAllOrderConfigs() const { return gameData.orderConfigs; }
    const auto& GetAllAdActivityConfigs() const { return gameData.adActivityConfigs; }
    const auto& GetAllGemGoodsConfigs() const { return gameData.gemGoodsConfigs; }
    const auto& GetAllCoinGoodsConfigs() const { return gameData.coinGoodsConfigs; }

    AllConfigInfo gameData;

private:
    friend Singleton;
    GameDataManager() = default;
};

}  // namespace fm
