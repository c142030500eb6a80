#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The price levels that a farm needs before its other levels can be raised, a row for each farm.
struct FarmLimit {
    static constexpr int kRows = 11;

    static const Array<int, kRows> id;
    /// Between commas: the price level needed to leave each output level.
    static const Array<std::string_view, kRows> limitOutput;
    /// The same for each customer level.
    static const Array<std::string_view, kRows> limitPerson;
};

}  // namespace fm
