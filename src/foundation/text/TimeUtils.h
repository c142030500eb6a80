#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace fm {

/// Stamps in seconds since 1970, and Chinese texts for them.
class TimeUtils {
public:
    /// Now, by the server's clock if one has been given.
    static std::int64_t GetTimeStamp();
    static void SetServerTime(std::int64_t stamp);

    /// In local time.
    static DateTime ToDate(std::int64_t stamp);
    /// "2026年1月5日".
    static std::string GetDateText(std::int64_t stamp);
    /// "1天2小时5秒".
    static std::string GetDurationText(std::int64_t seconds);
    /// "3小时前", in the largest whole unit.
    static std::string GetAgoText(std::int64_t stamp);

private:
    static inline std::int64_t serverOffset_ = 0;
};

}  // namespace fm
