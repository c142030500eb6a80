#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace fm {

/// Once-a-day gates, countdown texts and spans between dates, all in local time.
class ITime {
public:
    /// Whether the daily action of `key` is due; `defaultValue` if it has never been done.
    static bool LoginSpacing(std::string_view key, bool defaultValue = true);
    static void LoginSpaceComplete(std::string_view key);

    /// "01:02:05"; hours go past 24. Less than nothing reads as nothing.
    static std::string TimeSecondToString(int sec);
    /// "02:05"; whole hours are dropped.
    static std::string TimeSecondToString2(int sec);

    // The first date less the second.
    static double TimeContrastSecond(DateTime contrast0, DateTime contrast1);
    static double TimeContrastDay(DateTime contrast0, DateTime contrast1);

    /// Seconds until the next midnight.
    static double TimeFromTomorrow();
    /// Seconds since the last midnight.
    static double TimeOfDay();
    /// Since the start of 1970 in Greenwich.
    static double TimeMilliseconds();

    /// Stores this moment for `OnlineTime`.
    static void OfflineTime();
    /// Seconds since then, or 0.
    static double OnlineTime();
};

}  // namespace fm
