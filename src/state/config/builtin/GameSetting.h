#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// Settings that are read by their row number.
struct GameSetting {
    static constexpr int kRows = 27;

    static const Array<int, kRows> index;
    /// The setting's name.
    static const Array<std::string_view, kRows> parameter;
    static const Array<int, kRows> descId;
    static const Array<int, kRows> calculateTyle;
    static const Array<int, kRows> valueTyle;
    static const Array<float, kRows> value;
    /// A note for the designer.
    static const Array<std::string_view, kRows> desc;
};

}  // namespace fm
