#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace fm {

/// What the double-income activity's page would show.
struct DoubleUIData : Object {
    std::int64_t remainSeconds = 0;
    int watches = 0;
};

}  // namespace fm
