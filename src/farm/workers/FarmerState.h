#pragma once

namespace fm {

/// What a farm worker is doing now; each has its own clip.
enum class FarmerState {
    Idle = 0,
    Walking = 1,
    Watering = 2,
    Weeding = 3,
    Mowing = 4,
    Feeding = 5,
    LookAfter = 6,
    None = 7
};

/// Why a farm worker is walking: what it does on arrival.
enum class FarmerWorkType {
    GoToCropGrid = 0,
    Watering = 1,
    Weeding = 2,
    Mowing = 3,
    Feeding = 4,
    LookAfter = 5,
    None = 6,
};

}  // namespace fm
