#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace fm {

/// The running engine's time, in seconds.
class Time {
public:
    static constexpr float kFrame = 1.0f / 30;
    /// What one frame counts for at most, however long the machine stalled.
    static constexpr float kLongestFrame = 1.0f / 3;
    static constexpr float kFixedStep = 0.02f;

    /// The length of this frame.
    static float Delta();
    /// The sum of all frames so far.
    static double Elapsed();
    /// The time since the start, with stalls and absences.
    static double Real();
    static std::int64_t Frame();
    /// The local wall clock.
    static DateTime Now();
};

}  // namespace fm
