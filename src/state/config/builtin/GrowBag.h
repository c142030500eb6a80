#pragma once

#include "engine/core/List.h"

namespace fm {

/// The growth pack: a row for each farm, by farm index, with the manager and the gems that it holds for that farm.
struct GrowBag {
    static constexpr Array Id{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr Array Farm{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    /// A row of the manager table.
    static constexpr Array Manager{8, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14};
    static constexpr Array Gem{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400};
    static constexpr int kRows = Id.Count();
};

}  // namespace fm
