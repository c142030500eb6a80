#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace fm {

/// The present world's car park: its two levels, and the columns of their rows.
struct ParkingLotInfo : Object {
    int parkLv = 1;
    int parkRateLv = 1;
    std::string gridName;
    std::string modelName;
    Vec3 pos;
    std::string nameTextId;
    /// The number that the player is shown. The places themselves come from the model.
    int spaceNum = 0;
    /// Seconds between two arrivals.
    float rate = 0;
    int costId = 0;
    double costNum = 0;
    int rateCostId = 0;
    double rateCostNum = 0;
};

}  // namespace fm
