#pragma once

#include "engine/core/List.h"

namespace fm {

struct TimeReward {
    static constexpr Array RewardTime = {5, 10, 20, 30, 45};  // TODO(airport)
};

}  // namespace fm
