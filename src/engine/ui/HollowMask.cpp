/*
 * Draws a dimmed rectangle with a hole and answers whether a point lies in that hole. Drawing and
 * hit testing both take the shape from HoleShape, worked out anew from the target's rectangle at
 * each call, so they follow a moving target together.
 */
#include "engine/ui/HollowMask.h"

#include <algorithm>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void HollowMask::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.OptionalField("target", &HollowMask::target);
    schema.Field("round", &HollowMask::round);
    schema.Field("cornerRadius", &HollowMask::cornerRadius);
    schema.Field("padding", &HollowMask::padding);
}

HollowMask::HollowMask() {
    constexpr float kDimming = 0.6f;
    color = kBlack.WithAlpha(kDimming);
    takesTouches = true;
}

std::optional<HollowMask::Shape> HollowMask::HoleShape() const {
    if (!target) return std::nullopt;
    const Rect rect = target->RectIn(*node);
    if (rect.IsEmpty()) return std::nullopt;
    const Vec2 half = rect.Size() / 2.0f;
    const float shorter = std::min(half.x, half.y);
    if (round) return Shape{rect.Center(), {}, shorter + padding};

    // A corner larger than half the shorter side would make the inner rectangle's half size
    // negative.
    const float corner = std::clamp(cornerRadius, 0.0f, shorter);
    constexpr float kSquareness = 0.01f;
    if (std::abs(half.x - half.y) <= kSquareness * shorter) {
        // A circle through the rounded corners, which for a round button leaves a little room all round.
        const float reach = (shorter - corner) * std::numbers::sqrt2_v<float> + corner;
        // A target of 100 by 100 with corners of 24 gives 26 * 1.414 + 24, about 60.8; with
        // corners of 50 it gives exactly 50.
        return Shape{rect.Center(), {}, reach + padding};
    }
    return Shape{rect.Center(), half - Vec2(corner), corner + padding};
}

bool HollowMask::InHole(Vec2 point) const {
    const auto shape = HoleShape();
    if (!shape) return false;
    // How far the point lies outside the inner rectangle on each axis, 0 within it; the length
    // then rounds the corners.
    const Vec2 past = glm::max(glm::abs(point - shape->center) - shape->half, Vec2(0));
    return glm::length(past) <= shape->radius;
}

void HollowMask::Draw(DrawList& list) {
    Paint paint = MakePaint();
    if (const auto shape = HoleShape()) {
        // A hole with square corners still needs a radius for the cut to be made at all.
        constexpr float kLeastCorner = 0.5f;
        // What the radius gains, the half size loses: 50 and 0 become 49.5 and 0.5, so the
        // straight edges stay put.
        const float lift = std::max(kLeastCorner - shape->radius, 0.0f);
        paint.holeCenter = shape->center;
        paint.holeHalfSize = glm::max(shape->half - Vec2(lift), Vec2(0));
        paint.holeRadius = shape->radius + lift;
    }
    list.AddSprite(paint, GetRect().LocalRect());
}

}  // namespace fm
