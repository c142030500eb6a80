/*
 * Turns a node's box into world space and answers whether a ray or another box meets it. Of stores
 * unit axes and half lengths, and the other methods build on both. The tests for rays and overlaps
 * first turn away collapsed boxes.
 */
#include "engine/physics/OrientedBox.h"

#include "engine/scene/Node.h"

namespace fm {
namespace {

constexpr float kNoLength = 1e-6f;

}  // namespace

OrientedBox OrientedBox::Of(const Node& node, Vec3 center, Vec3 size) {
    const glm::mat3 axes = glm::mat3_cast(node.Rotation());
    const Vec3 scale = node.WorldScale();
    // A mirrored node still gets positive lengths: a size of 2 at a scale of -3 has a half size of
    // 3.
    return {node.Position() + axes * (center * scale), axes, glm::abs(size * scale) * 0.5f};
}

bool OrientedBox::IsCollapsed() const {
    return (halfSize.x > kNoLength) + (halfSize.y > kNoLength) + (halfSize.z > kNoLength) < 2;
}

float OrientedBox::Reach(Vec3 direction) const {
    // A vector times the matrix is its dot product with each axis, which is the direction as the
    // box sees it.
    return glm::dot(glm::abs(direction * axes), halfSize);
}

Bounds OrientedBox::WorldBounds() const {
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

std::optional<float> OrientedBox::Entry(const Ray& ray) const {
    if (IsCollapsed()) return std::nullopt;
    const Vec3 origin = (ray.origin - center) * axes;
    const Vec3 direction = ray.direction * axes;
    float entry = -INFINITY;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs along this pair of faces, so dividing would be useless: it either misses or
        // is always between them.
        if (std::abs(direction[axis]) < kNoLength) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float first = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float second = (halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside from the last of the three entries to the first of the exits.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    if (IsCollapsed() || other.IsCollapsed()) return false;
    const Vec3 offset = other.center - center;
    const auto separates = [&](Vec3 direction) {
        // Parallel axes have a cross product near zero, which is no direction to test. Other
        // lengths don't matter, as both sides grow with them.
        return SqrLength(direction) > kNoLength &&
               std::abs(glm::dot(offset, direction)) > Reach(direction) + other.Reach(direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i]) || separates(other.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axes[i], other.axes[j]))) return false;
        }
    }
    return true;
}

}  // namespace fm
