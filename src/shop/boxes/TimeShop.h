#pragma once

#include "engine/core/List.h"

namespace fm {

/// The offers of the box shop's limited-time sale: bundles of decoration materials for coins or gems.
struct TimeShop {
    static constexpr int kRows = 12;
    static constexpr int kCoins = 1;
    static constexpr int kGems = 2;

    static constexpr Array<int, kRows> Id{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    /// The material: an index of the decoration materials.
    static constexpr Array<int, kRows> RewardType{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    static constexpr Array<int, kRows> RewardNumber{5, 5, 5, 10, 10, 10, 20, 20, 20, 40, 40, 40};
    /// The currency of the price: `kCoins` or `kGems`.
    static constexpr Array<int, kRows> Type{1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    /// Gems, or minutes of the world's income.
    static constexpr Array<int, kRows> Number{6, 6, 12, 20, 20, 40, 35, 35, 70, 60, 60, 120};
    /// The weight of being drawn.
    static constexpr Array<int, kRows> Ratio{10, 10, 10, 50, 50, 50, 30, 30, 30, 20, 20, 20};
    /// Only shown, as a badge; the price already holds it.
    static constexpr Array<float, kRows> Discount{0, 0, 0, 0, 0, 0, 0.12f, 0.12f, 0.12f, 0.25f, 0.25f, 0.25f};
};

}  // namespace fm
