#pragma once

#include "engine/core/List.h"

namespace fm {

/// What one airport visit brings, a row a kind; the row index is the kind. Kinds 0 to 2 are building materials, 3
/// coins (a count of the lowest sale value) and 4 gems.
struct AirplaneExcel {
    struct Row {
        int Id;
        int RewardType;
        int RewardNumber;
        /// The weight of the row in the draw.
        int Ratio;
    };

    static constexpr Array<Row, 5> rows{{
        {0, 0, 1, 3},
        {1, 1, 1, 3},
        {2, 2, 1, 1},
        {3, 3, 1, 1},
        {4, 4, 1, 1},
    }};

    static constexpr int kLastMaterial = 2;
    static constexpr int kCoins = 3;
    static constexpr int kGems = 4;

    /// The row whose share of the total weight holds `roll`, which lies from 0 below the total.
    static int Pick(int roll);
    static int TotalRatio();
};

}  // namespace fm
