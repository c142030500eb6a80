#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// One kind of farm worker, from its row of the worker table.
struct FarmerInfo {
    int farmerId = 0;
    /// Under the workers' template folder.
    std::string modelName;
    /// `Plant` workers tend plots, `Graze` workers pens.
    CropType job = CropType::Plant;
    /// A factor of the base walking speed.
    float moveSpeed = 1;
    float animSpeed = 1;
};

}  // namespace fm
