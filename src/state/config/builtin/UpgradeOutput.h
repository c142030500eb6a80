#pragma once

#include "engine/core/List.h"

namespace fm {

/// The output levels. A farm's level, from 0, is in row farm x `kLevels` + level.
struct UpgradeOutput {
    static constexpr int kLevels = 19;
    static constexpr int kRows = 11 * kLevels;

    /// The level.
    static const Array<int, kRows> Id;
    static const Array<int, kRows> FarmId;
    /// The coins for reaching the level.
    static const Array<double, kRows> CostNum;
    /// What each plot yields at a harvest. A plot that yields something has a worker.
    static const Array<int, kRows> Farmer1;
    static const Array<int, kRows> Farmer2;
    static const Array<int, kRows> Farmer3;
    static const Array<int, kRows> Farmer4;
    static const Array<int, kRows> Farmer5;
    /// What all plots yield together.
    static const Array<int, kRows> Output;
    static const Array<float, kRows> CropScale;
    static const Array<int, kRows> PersonNum;
};

}  // namespace fm
