/*
 * Converts stamps to local dates and to Chinese texts. The server's time is kept as an offset from
 * the device clock, which GetTimeStamp adds, so GetAgoText follows the server too.
 */
#include "foundation/text/TimeUtils.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace fm {
namespace {

struct Unit {
    std::int64_t seconds;
    const char* name;
};

// Must run from largest to smallest, since both texts take units in this order.
constexpr Unit kUnits[] = {{86'400, "天"}, {3600, "小时"}, {60, "分钟"}, {1, "秒"}};

}  // namespace

std::int64_t TimeUtils::GetTimeStamp() {
    return ToInt64(Time::Now().SecondsSince(ToDate(0))) + serverOffset_;
}

void TimeUtils::SetServerTime(std::int64_t stamp) {
    // GetTimeStamp already includes the old offset, so only the difference is added: device 100,
    // offset 5 and server 112 give 5 + 7 = 12.
    serverOffset_ += stamp - GetTimeStamp();
}

DateTime TimeUtils::ToDate(std::int64_t stamp) {
    const std::time_t epoch = 0;
    std::tm local{};
    localtime_r(&epoch, &local);
    return DateTime::FromDate(1970, 1, 1).AddSeconds(static_cast<double>(stamp) + static_cast<double>(local.tm_gmtoff));
}

std::string TimeUtils::GetDateText(std::int64_t stamp) {
    const DateTime date = ToDate(stamp);
    return fmt::format("{}年{}月{}日", date.Year(), date.Month(), date.Day());
}

std::string TimeUtils::GetDurationText(std::int64_t seconds) {
    std::string text;
    for (const Unit& unit : kUnits) {
        // 93,605 gives one day, two hours and five seconds; the zero minutes are left out.
        if (seconds >= unit.seconds) text += fmt::format("{}{}", seconds / unit.seconds, unit.name);
        seconds %= unit.seconds;
    }
    return text.empty() ? "0秒" : text;
}

std::string TimeUtils::GetAgoText(std::int64_t stamp) {
    const std::int64_t seconds = GetTimeStamp() - stamp;
    for (const Unit& unit : kUnits) {
        if (seconds >= unit.seconds) return fmt::format("{}{}前", seconds / unit.seconds, unit.name);
    }
    // Reached for less than a second, and for stamps in the future.
    return "刚刚";
}

}  // namespace fm
