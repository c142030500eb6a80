#pragma once

#include <string>

#include "engine/core/Object.h"

namespace fm {

/// What the car park's page shows. The next-level fields keep their last values once a maximum is reached.
struct ParkingLotUIData : Object {
    std::string parkingLotNameId;
    int totalSpace = 0;
    int remainSpace = 0;
    int parkingLotLv = 0;
    int nextLvSpace = 0;
    int nextLvCostId = 0;
    double nextLvCostNum = 0;
    int curRateLv = 0;
    /// Cars a minute, with one decimal.
    std::string curLvRate;
    std::string nextLvRate;
    int nextRateLvCostId = 0;
    double nextRateLvCostNum = 0;
    bool isMaxLv = false;
    bool isMaxRateLv = false;
    /// The number of arrival-rate levels.
    int maxRateLv = 0;
    /// When the car park was last tapped, in milliseconds since the app started.
    double uiOpenTick = 0;
};

}  // namespace fm
