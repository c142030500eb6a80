#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

/// A local date and time, as a count of 100 ns ticks from the start of year 1.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    /// The last tick of year 9999.
    static constexpr std::int64_t kMaxTicks = kTicksPerDay * 3'652'059 - 1;

    std::int64_t ticks = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Nothing for a count that is no date; use it for stored values.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    /// From "yyyy-MM-dd HH:mm:ss"; a "T" may stand for the space.
    static std::optional<DateTime> Parse(std::string_view text);

    /// As "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight at which this day began.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    /// Stops at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace fm
