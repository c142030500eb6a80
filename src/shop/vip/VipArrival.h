#pragma once

#include "engine/core/Math.h"

namespace fm {

class Node;

/// What the visitor and its ship share: they move only while the game is played, and arrive on the ground plane.
struct VipArrival {
    /// Squared, in world units.
    static constexpr float kArriveDistance = 0.001f;

    static bool IsPlaying();
    /// Whether the node stands on the target, its height taken as 0.
    static bool HasArrived(const Node& node, Vec3 target);
};

}  // namespace fm
