#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// A kind of car or bike.
struct CarInfo {
    int carId = 0;
    CarType carType = CarType::car;
    /// Its template in the pool "Game".
    std::string modelName;
    /// The customers it brings.
    int loadCount = 0;
};

}  // namespace fm
