#pragma once

#include "engine/core/List.h"

namespace fm {

/// Training, a row for each training level. The digit in a column's name is the manager's quality.
struct ManagerTrain {
    static constexpr int kRows = 21;

    static const Array<int, kRows> level;
    /// The experience needed for the next level.
    static const Array<int, kRows> exp2;
    static const Array<int, kRows> exp3;
    static const Array<int, kRows> exp4;
    /// Bonuses are multiplied by 1 plus this.
    static const Array<float, kRows> ratio;
    /// The experience that a manager gives when it is used up to train another.
    static const Array<int, kRows> trainexp2;
    static const Array<int, kRows> trainexp3;
    static const Array<int, kRows> trainexp4;
};

}  // namespace fm
