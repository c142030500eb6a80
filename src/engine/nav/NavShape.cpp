/*
 * Reduces a box seen from above to a bounding rectangle and a strip for each box axis that shows
 * on the ground; what lies inside them all is covered. The constructor works them out once, and
 * `SpanAt` and `Contains` only intersect them.
 */
#include "engine/nav/NavShape.h"

#include <tuple>

#include "engine/nav/NavPath.h"
#include "engine/physics/OrientedBox.h"

namespace fm {
namespace {

constexpr float kNoLength = 1e-4f;

}  // namespace

NavShape::NavShape(const OrientedBox& box, float margin, bool blocks) : blocks_(blocks) {
    const Bounds bounds = box.WorldBounds();
    area_ = {OnGround(bounds.min) - margin, OnGround(bounds.max) + margin};
    top_ = bounds.max.y;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 side = OnGround(box.axes[axis]);
        // An upright axis has no direction on the ground. Its strip keeps a zero normal, which
        // passes the test in `Contains`.
        if (glm::length(side) < kNoLength) continue;
        const Vec2 normal = glm::normalize(Vec2(side.y, -side.x));
        strips_[axis] = {normal, box.Reach({normal.x, 0, normal.y}) + margin};
    }
}

std::optional<NavShape::Span> NavShape::SpanAt(float z) const {
    if (z < area_.min.y || z > area_.max.y) return std::nullopt;
    const Vec2 center = area_.Center();
    Span span{area_.min.x, area_.max.x};
    for (const Strip& strip : strips_) {
        // A strip that runs along x says no more than the area does.
        if (std::abs(strip.normal.x) < kNoLength) continue;
        // The strip's middle line at this z: with normal (0.8, 0.6) and z 4 past the centre, it
        // lies 3 lower in x.
        const float middle = center.x - strip.normal.y * (z - center.y) / strip.normal.x;
        const float half = strip.reach / std::abs(strip.normal.x);
        span = {std::max(span.from, middle - half), std::min(span.to, middle + half)};
    }
    return span.from <= span.to ? std::optional(span) : std::nullopt;
}

bool NavShape::Contains(Vec2 point) const {
    if (!area_.Contains(point)) return false;
    const Vec2 offset = point - area_.Center();
    return std::ranges::all_of(
        strips_, [&](const Strip& strip) { return std::abs(glm::dot(strip.normal, offset)) <= strip.reach; });
}

bool NavShape::operator<(const NavShape& other) const {
    const auto key = [](const NavShape& s) {
        // False sorts before true, and the negated top puts higher shapes first.
        return std::tuple(s.blocks_, -s.top_, s.area_.min.x, s.area_.min.y, s.area_.max.x, s.area_.max.y);
    };
    return key(*this) < key(other);
}

}  // namespace fm
