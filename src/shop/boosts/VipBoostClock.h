#pragma once

#include <cstdint>
#include <string_view>

namespace fm {

/// The wall clock of the timed boosts: a boost's start is a local date in ticks, stored in the save file, so that it
/// runs on while the game is closed.
struct VipBoostClock {
    /// Now, in ticks.
    static std::int64_t NowTicks();
    /// Whole seconds from a start to now.
    static float GetUseTimeSecond(std::int64_t startTicks);
    /// The stored start under `key`; 0 (no boost) when it is missing, which is stored at once, and when it is no date
    /// or lies more than a day ahead of the clock, which is logged.
    static std::int64_t LoadStart(std::string_view key);
    static void SaveStart(std::string_view key, std::int64_t startTicks);
};

}  // namespace fm
