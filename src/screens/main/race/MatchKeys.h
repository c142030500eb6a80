#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace fm {

/// What the farm race stores, and how its clocks read.
struct MatchKeys {
    static constexpr const char* kMatchCount = "Game_matchCount";
    static constexpr const char* kDuringCount = "Game_duringCount";
    static constexpr const char* kMatchingCount = "Game_matchingCount";
    /// 1 while a race that has run waits to be collected.
    static constexpr const char* kMatchOver = "Game_MatchOver";
    static constexpr const char* kLevelGet = "Game_MatchLevelGet";
    static constexpr const char* kChooese = "Game_MatchChooese";
    /// Races collected since the last level was unlocked.
    static constexpr const char* kStarRank = "Game_StarRank";
    static constexpr const char* kLastRank = "Game_LastRank";
    static constexpr const char* kNoRank = "--/--";

    /// Whole minutes and seconds of what is left, never below nothing.
    static std::string Countdown(float secondsLeft) {
        const int whole = static_cast<int>(std::trunc(std::max(secondsLeft, 0.0f)));
        return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    }
};

}  // namespace fm
