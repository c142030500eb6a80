/*
 * Converts between tick counts, calendar fields and text. The calendar work is left to chrono,
 * counting days from kFirstDay, while the time of day is plain arithmetic on the remainder. Parse
 * checks its fields before it calls FromDate, which checks nothing itself.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace fm {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

// Expects a count of zero or more, because the division cuts towards zero rather than down to the
// day before.
chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days{time.ticks / DateTime::kTicksPerDay};
}

int SecondOfDay(DateTime time) {
    return static_cast<int>(time.ticks % DateTime::kTicksPerDay / DateTime::kTicksPerSecond);
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    return {(date - kFirstDay).count() * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime{ticks};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const std::string plain = ReplaceAll(std::string(text), "T", " ");
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // The lengths must match too, so past this line every field is made of digits at a known
    // place, and `field` can dereference what ParseInt gives.
    if (!std::ranges::equal(plain, kShape, fits)) return std::nullopt;

    const auto field = [&](std::size_t at, std::size_t length = 2) { return *ParseInt(plain.substr(at, length)); };
    // Year 0 fits the shape but lies before the first tick. The chrono check knows leap years:
    // 2023-02-29 fails and 2024-02-29 passes.
    if (field(0, 4) < 1 || !(chrono::year{field(0, 4)} / field(5) / field(8)).ok()) return std::nullopt;
    if (field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    return FromDate(field(0, 4), field(5), field(8), field(11), field(14), field(17));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day{DayOf(*this)}.year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(*this)}.month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(*this)}.day()));
}

int DateTime::DayOfYear() const {
    // The first of February is 31 whole days after New Year, which makes it day 32.
    return static_cast<int>((ticks - FromDate(Year(), 1, 1).ticks) / kTicksPerDay) + 1;
}

int DateTime::Hour() const {
    return SecondOfDay(*this) / 3600;
}

int DateTime::Minute() const {
    return SecondOfDay(*this) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(*this) % 60;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Both operands are held within kMaxTicks, about 3.2e18, so their sum fits in 64 bits before
    // the last clamp. NaN seconds become a step of 0.
    const std::int64_t step = std::clamp(ToInt64(std::round(seconds * kTicksPerSecond)), -kMaxTicks, kMaxTicks);
    return {std::clamp<std::int64_t>(std::clamp<std::int64_t>(ticks, 0, kMaxTicks) + step, 0, kMaxTicks)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Whole seconds first, so that counts read from a damaged save cannot overflow.
    return static_cast<double>(ticks / kTicksPerSecond - earlier.ticks / kTicksPerSecond) +
           static_cast<double>(ticks % kTicksPerSecond - earlier.ticks % kTicksPerSecond) / kTicksPerSecond;
}

}  // namespace fm
