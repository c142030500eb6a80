#pragma once

#include <algorithm>
#include <string>

namespace fm {

// The id of each record here is `FarmLevelKey(farmId, level)`, and its cost is that of reaching the level.

constexpr int kFarmKeyStride = 10000;

/// A level beyond the stride, as a damaged save may hold, is held to its ends, so that it names no other farm's row.
constexpr int FarmLevelKey(int farmId, int level) {
    return farmId * kFarmKeyStride + std::clamp(level, 0, kFarmKeyStride - 1);
}

/// A price level, from 1.
struct FarmPriceLevelConfig {
    int id = 0;
    int farmId = 0;
    int priceLv = 0;
    int grade = 0;
    int costId = 0;
    double costNum = 0;
    /// What a sale pays in.
    int sellItemId = 0;
    /// What a sale pays, before every multiplier.
    double price = 0;
    int outputCropId = 0;
    std::string desId;
    int farmerLvLimit = 0;
    /// Seconds from sowing to harvest.
    float productTime = 0;
};

/// A worker level, from 1, which is the number of workers.
struct FarmFarmerLevelConfig {
    int id = 0;
    int level = 0;
    int costId = 0;
    double costNum = 0;
    double output = 0;
    int priceLvLimit = 0;
    int waiterLvLimit = 0;
    float priceCoef = 0;
};

/// A production-speed level, from 1. Crops grow by the price level's time, not by this one.
struct FarmProductSpeedLevelConfig {
    int id = 0;
    int level = 0;
    int costId = 0;
    double costNum = 0;
    float productTime = 0;
    float priceCoefTime = 0;
};

/// A trade-speed level, from 1.
struct FarmTradeLevelConfig {
    int id = 0;
    int costId = 0;
    double costNum = 0;
    float tradeTime = 0;
};

/// A receptionist level, from 1.
struct WaiterLevelConfig {
    int id = 0;
    int costId = 0;
    double costNum = 0;
    /// The receptionists at work, between commas.
    std::string waiterIds;
    int conditionId = 0;
    /// A whole number.
    std::string conditionParm;
};

/// A VIP-customer level, from 0.
struct VipCustomerConfig {
    int id = 0;
    int costId = 0;
    double costNum = 0;
    std::string nameId;
    std::string desId;
    float addPurchasePower = 0;
};

/// A VIP-worker level, from 0.
struct VipFarmerConfig {
    int id = 0;
    int costId = 0;
    double costNum = 0;
    std::string nameId;
    std::string desId;
    float addTradeSpeed = 0;
};

/// A crop-strengthening level, from 0.
struct CropStrengthenConfig {
    int id = 0;
    int costId = 0;
    double costNum = 0;
    std::string nameId;
    std::string desId;
    float addCropPrice = 0;
};

}  // namespace fm
