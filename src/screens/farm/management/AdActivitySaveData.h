#pragma once

#include <cstdint>

#include "engine/storage/StoredValue.h"

namespace fm {

/// The stored advertising campaign of the management page.
struct AdActivitySaveData {
    static constexpr int kNone = -1;

    /// The campaign's position in the campaign table; `kNone` while none runs.
    int activityId = kNone;
    /// When it started, as local date-time ticks.
    std::int64_t startTime = 0;

    FM_RECORD(activityId, startTime)
};

}  // namespace fm
