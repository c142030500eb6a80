#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/storage/StoredValue.h"

namespace fm {

/// The double-income activity's record in the save file.
struct DoubleSaveData {
    /// Ads counted by the activity, in all.
    std::int32_t adWatchTotalTimes = 0;
    /// Watches towards the activity's award.
    std::int32_t curAdWatchTimes = 0;
    /// The end of the activity's double period.
    DateTime endDateTime = DateTime::FromDate(1970, 1, 1);

    FM_RECORD(adWatchTotalTimes, curAdWatchTimes, endDateTime)
};

}  // namespace fm
