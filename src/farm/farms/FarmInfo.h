#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "farm/farms/FarmInfoSaveData.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

/// One farm while its world runs: its row of the farm table, its saved levels (the stored record it is built on), and
/// what those levels give.
struct FarmInfo : Object, FarmInfoSaveData {
    int farmId = 0;
    int gridId = 0;
    List<int> worldIds;
    std::string iconName;
    std::string farmNameId;
    CropType cropType = CropType::Plant;
    Vec3 position{};
    /// Of the present grade.
    std::string modelName;
    int buyCostId = 0;
    double buyCostNum = 0;
    std::string des;
    int conditionId = 0;
    int maxQueueLenght = 0;

    // From the rows of the present levels.
    int priceGrade = 0;
    int sellItemId = 0;
    double price = 0;
    double priceMutiple = 0;
    /// -1 when the level has no row.
    float tradeTime = 0;
    List<int> waiterIds;
    float productTime = 0;
    /// Crops per harvest.
    double output = 0;
    int outputCropId = 0;
    float vipCustomerProportion = 0;
    float vipFarmerAddTradeSpeed = 0;
    float addPriceProportion = 0;
    float farmerPriceCoef = 0;
    float productSpeedPriceCoef = 0;
};

/// A place in the world where a farm can stand.
struct FarmGridInfo {
    int gridId = 0;
    /// The scene node at which the farm is placed.
    std::string nodeName;
    /// The first listed farm that names this grid; null until then.
    Ref<FarmInfo> farmInfo;
};

}  // namespace fm
