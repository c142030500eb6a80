#pragma once

#include "engine/core/List.h"

namespace fm {

/// The customer levels. A farm's level, from 0, is in row farm x `kLevels` + level.
struct UpgradeTroops {
    static constexpr int kLevels = 30;
    static constexpr int kRows = 11 * kLevels;

    /// The row number.
    static const Array<int, kRows> Id;
    static const Array<int, kRows> FarmId;
    /// The coins for reaching the level.
    static const Array<double, kRows> CostNum;
    /// The customers that the farm's line holds.
    static const Array<int, kRows> Customer;
};

}  // namespace fm
