#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace fm {

class Node;

/// A turned box in world space. It holds lengths and no scale, so a node scaled to nothing needs no special care.
struct OrientedBox {
    Vec3 center;
    /// The box's own axes, each of length 1.
    glm::mat3 axes;
    Vec3 halfSize;

    /// From a centre and size in the node's own space.
    static OrientedBox Of(const Node& node, Vec3 center, Vec3 size);

    /// Shrunk to a line or a point, which nothing can touch. A flat box still has a face.
    bool IsCollapsed() const;
    /// Half of its length along a direction of length 1.
    float Reach(Vec3 direction) const;
    Bounds WorldBounds() const;

    /// How far along the ray it is entered, if it is.
    std::optional<float> Entry(const Ray& ray) const;
    bool Overlaps(const OrientedBox& other) const;
};

inline bool Touch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace fm
