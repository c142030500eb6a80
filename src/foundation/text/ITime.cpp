/*
 * Answers whether a daily action is due, formats countdowns and measures spans on the local clock.
 * LoginSpacing reads the date that LoginSpaceComplete stores under the same key, and OnlineTime
 * reads the one from OfflineTime. Both pairs use Preferences directly, so their keys must stay out
 * of ISave.
 */
#include "foundation/text/ITime.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/save/StoredText.h"
#include "foundation/text/TimeUtils.h"

namespace fm {
namespace {

constexpr double kSecondsPerDay = 86'400;
constexpr const char* kOfflineKey = "IOfflineTime";

}  // namespace

bool ITime::LoginSpacing(std::string_view key, bool defaultValue) {
    const std::optional<DateTime> last = ReadStoredDate(key);
    if (!last) return defaultValue;
    const DateTime now = Time::Now();
    // Another day of the month is enough: 23:59 to 00:01 counts. The second test catches equal day
    // numbers in different months, such as 5 January and 5 February.
    return now.Day() != last->Day() || TimeContrastDay(now, *last) >= 1;
}

void ITime::LoginSpaceComplete(std::string_view key) {
    Preferences::SetString(key, Time::Now().ToString());
}

std::string ITime::TimeSecondToString(int sec) {
    sec = std::max(sec, 0);
    // Hours are not wrapped, so 90,000 seconds give "25:00:00".
    return fmt::format("{:02}:{}", sec / 3600, TimeSecondToString2(sec));
}

std::string ITime::TimeSecondToString2(int sec) {
    // A countdown can overrun by a frame; it should read as done, not as "00:-1".
    sec = std::max(sec, 0);
    return fmt::format("{:02}:{:02}", sec % 3600 / 60, sec % 60);
}

double ITime::TimeContrastSecond(DateTime contrast0, DateTime contrast1) {
    return contrast0.SecondsSince(contrast1);
}

double ITime::TimeContrastDay(DateTime contrast0, DateTime contrast1) {
    return contrast0.SecondsSince(contrast1) / kSecondsPerDay;
}

double ITime::TimeFromTomorrow() {
    return kSecondsPerDay - TimeOfDay();
}

double ITime::TimeOfDay() {
    const DateTime now = Time::Now();
    return now.SecondsSince(now.Date());
}

double ITime::TimeMilliseconds() {
    // ToDate(0) is the epoch in local time, to match the local time of Now.
    return Time::Now().SecondsSince(TimeUtils::ToDate(0)) * 1000;
}

void ITime::OfflineTime() {
    Preferences::SetString(kOfflineKey, Time::Now().ToString());
}

double ITime::OnlineTime() {
    const std::optional<DateTime> left = ReadStoredDate(kOfflineKey);
    return left ? Time::Now().SecondsSince(*left) : 0;
}

}  // namespace fm
