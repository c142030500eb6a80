#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

/// A farm as the game runs it: what its row says, its levels, and what those levels give it now.
struct FarmInfo : Object {
    int farmId = 0;
    int gridId = 0;
    /// The worlds that have it.
    List<int> worldIds;
    std::string iconName;
    /// A text id.
    std::string farmNameId;
    CropType cropType = CropType::Plant;
    Vec3 position{};
    /// Of its current grade.
    std::string modelName;
    int buyCostId = 0;
    double buyCostNum = 0;
    std::string des;
    int conditionId = 0;
    int maxQueueLenght = 0;

    // Its levels, which are saved.

    int priceLv = 1;
    int tradeLv = 1;
    int waiterLv = 1;
    int farmerLv = 1;
    int productSpeedLv = 1;
    int vipCustomerLv = 0;
    int vipFarmerLv = 0;
    int cropStrengthenLv = 0;
    /// Bought in this world.
    bool isBuy = false;

    // What the current levels give.

    int priceGrade = 0;
    int sellItemId = 0;
    double price = 0;
    double priceMutiple = 0;
    /// Seconds a sale takes; -1 without a row.
    float tradeTime = 0;
    /// One for each receptionist.
    List<int> waiterIds;
    float productTime = 0;
    double output = 0;
    int outputCropId = 0;
    float vipCustomerProportion = 0;
    float vipFarmerAddTradeSpeed = 0;
    float addPriceProportion = 0;
    float farmerPriceCoef = 0;
    float productSpeedPriceCoef = 0;
};

}  // namespace fm
