#pragma once

#include "engine/core/Math.h"

namespace fm {

struct Attribute;

/// The part of its parent's rectangle that a rectangle hangs from, in fractions from the lower left corner. On an axis
/// where the two differ, the rectangle stretches with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static constexpr Anchors Fill() { return {Vec2(0), Vec2(1)}; }
    static constexpr Anchors At(Vec2 point) { return {point, point}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// A preset such as "top-left", "fill" or "top-fill"; a point "x y"; or "minX minY maxX maxY".
void ReadValue(const Attribute& from, Anchors& value);

/// Room to leave inside a rectangle's edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
};

/// "all", "horizontal vertical" or "left top right bottom".
void ReadValue(const Attribute& from, Insets& value);

}  // namespace fm
