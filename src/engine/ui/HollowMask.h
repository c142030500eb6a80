#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

namespace fm {

/// Dims its rectangle except for one hole round a target, with a soft edge. The hole follows the target's shape: its
/// rectangle with rounded corners, or a circle for a square target, so that round buttons get round holes. Touches
/// in the hole pass through the mask and all below it; all others stop there.
class HollowMask : public Graphic {
public:
    static void Describe(Schema& schema);

    HollowMask();

    /// May be inactive. Without one there is no hole.
    Ref<RectTransform> target;
    /// The hole is the circle inside the target's rectangle, as for a spot in the world, whatever its corners.
    bool round = false;
    /// The radius of the target's own corners; at most half its shorter side.
    float cornerRadius = 24;
    /// How far the hole reaches past the target's edge, so that its outline shows whole.
    float padding = 0;

    /// Every point within `radius` of the upright rectangle that reaches `half` each way from `center`, in the
    /// node's own space.
    struct Shape {
        Vec2 center;
        Vec2 half;
        float radius = 0;
    };
    /// None without a target, or for a target of no size.
    std::optional<Shape> HoleShape() const;
    /// Whether a point in the node's own space lies in the hole, corners and all.
    bool InHole(Vec2 point) const;

    void Draw(DrawList& list) override;
};

}  // namespace fm
