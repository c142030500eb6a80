#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace fm {

struct OrientedBox;

/// The outline of a floor or an obstacle on the ground, at the moment of a rebuild.
class NavShape {
public:
    /// A stretch along one axis, from `from` to `to`.
    struct Span {
        float from;
        float to;
    };

    /// The box seen from above, grown by `margin` all round.
    NavShape(const OrientedBox& box, float margin, bool blocks);

    bool Blocks() const { return blocks_; }
    float Top() const { return top_; }
    const Rect& Area() const { return area_; }

    /// The range of x that it covers at `z`.
    std::optional<Span> SpanAt(float z) const;
    bool Contains(Vec2 point) const;

    /// Floors come first, the highest leading; the rest of the order only keeps it the same from rebuild to rebuild.
    bool operator<(const NavShape& other) const;
    bool operator==(const NavShape&) const = default;

private:
    /// The strip between two opposite sides. One that is not needed has no normal.
    struct Strip {
        Vec2 normal;
        float reach = 0;

        bool operator==(const Strip&) const = default;
    };

    Rect area_;
    std::array<Strip, 3> strips_;
    float top_;
    bool blocks_;
};

}  // namespace fm
