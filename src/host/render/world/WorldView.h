#pragma once

#include "engine/core/Math.h"

namespace fm {

class DrawList;
struct DrawPass;

/// The two flat spaces in which the world is culled. They depend only on how the camera and the sun are turned, so
/// what is sorted by them stays good while the camera pans and zooms.
struct ViewAxes {
    /// To x and y as on the screen, but in world units about the world's origin.
    Mat4 toView;
    /// To where a point's shadow falls on the ground, foreshortened as on the screen; z is the point's height.
    Mat4 toShadow;
    Vec3 forward;
    Vec3 sun;

    bool operator==(const ViewAxes&) const = default;
};

/// What one camera sees of the world in this frame.
struct WorldView {
    WorldView(const DrawList& list, const DrawPass& pass);

    ViewAxes axes;
    /// The screen, in view space.
    Rect seen;
    /// The part of shadow space in which what is on the screen lies.
    Rect shaded;
    float pixelsPerUnit;
    Mat4 screenToClip;
    Mat4 worldToClip;
};

inline constexpr Rect kNoRect{Vec2(INFINITY), Vec2(-INFINITY)};

inline Rect Join(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// The rectangle round the x and y of a transformed box.
Rect RectAround(const Bounds& bounds, const Mat4& matrix);

}  // namespace fm
