#pragma once

#include "engine/core/List.h"

namespace fm {

/// What a manager's next level costs. The number of rows is the highest level.
struct ManagerUpgrade {
    static constexpr int kRows = 27;

    static const Array<int, kRows> level;
    /// Gems at quality 2.
    static const Array<int, kRows> diamond1;
    /// Gems at quality 3.
    static const Array<int, kRows> diamond2;
    /// Gems at quality 4.
    static const Array<int, kRows> diamond3;
    static const Array<int, kRows> needExp;
    static const Array<int, kRows> card;
};

}  // namespace fm
