#pragma once

#include "engine/core/List.h"

namespace fm {

/// The daily login rewards, a row for each day.
struct LoginInfo {
    static constexpr Array Id{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    /// 1 for gems, 0 for coins.
    static constexpr Array RewardType{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr Array RewardNum{30, 50, 35, 40, 45, 50, 60, 40, 45, 50, 55, 60, 65, 70, 80};
};

}  // namespace fm
