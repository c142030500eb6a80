#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace fm {

/// A way across the ground. Points on the ground are a world x and z.
struct NavPath {
    /// The points to walk to in turn, without the start.
    std::vector<Vec2> corners;
    /// Whether the last corner is the goal, and not just the nearest point to it.
    bool reachesGoal = false;
    bool goalIsOnMesh = false;
};

inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace fm
