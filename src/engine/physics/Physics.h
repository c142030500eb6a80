#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class BoxCollider;
class Node;

/// The nearest collider that a ray met, and where.
struct RayHit {
    Ref<BoxCollider> collider;
    /// The collider's node.
    Ref<Node> node;
    Vec3 point;
    float distance = 0;
};

/// Questions about the running colliders.
class Physics {
public:
    /// The nearest collider on one of the mask's layers that the ray enters within `range`. The ray passes through
    /// triggers, and through a box that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float range = INFINITY, std::uint32_t layerMask = ~0u);
};

}  // namespace fm
