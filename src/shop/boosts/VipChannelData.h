#pragma once

#include "engine/core/Object.h"

namespace fm {

/// What the fast-gate offer's page shows.
struct VipChannelData : Object {
    float effectTime = 0;
    /// The check-in time while the boost runs.
    float checkInTime = 0;

    void SetEffectTime(float value) { effectTime = value; }
    void SetCheckInTime(float value) { checkInTime = value; }
};

}  // namespace fm
