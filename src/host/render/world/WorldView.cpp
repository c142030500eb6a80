#include "host/render/world/WorldView.h"

#include "engine/render/DrawList.h"
#include "host/render/Gl.h"

namespace fm {
namespace {

/// Depth is kept for this far on either side of the ground in the middle of the view.
constexpr float kDepthReach = 100;
/// Surfaces between these heights take shadows wherever they are on the screen.
constexpr float kLowestShaded = -0.1f;
constexpr float kHighestShaded = 0.5f;
/// A camera that looks down less than this is treated, for shadows, as if it looked down so much.
constexpr float kLeastDip = 0.25f;

Mat4 ShadowSpace(Quat camera, Vec3 sun, float dip) {
    const Vec3 right = Normalized(Flat(camera * kRight));
    const Vec3 ahead = glm::cross(right, kUp) * dip;
    const auto row = [&](Vec3 axis) { return Vec4(axis.x, -glm::dot(axis, sun) / sun.y, axis.z, 0); };
    return glm::transpose(Mat4(row(right), row(ahead), Vec4(kUp, 0), Vec4(0, 0, 0, 1)));
}

}  // namespace

WorldView::WorldView(const DrawList& list, const DrawPass& pass) : pixelsPerUnit(pass.pixelsPerUnit) {
    axes.forward = pass.cameraRotation * kForward;
    axes.sun = glm::normalize(list.GetLight().sunDirection);
    const float dip = std::max(-axes.forward.y, kLeastDip);
    axes.toView = glm::mat4_cast(glm::conjugate(pass.cameraRotation));
    axes.toShadow = ShadowSpace(pass.cameraRotation, axes.sun, dip);

    const Vec2 size = list.ScreenSize();
    const Vec2 origin(pass.worldToScreen[3]);
    seen = {-origin / pixelsPerUnit, (size - origin) / pixelsPerUnit};

    const Mat4 screenToWorld = glm::inverse(pass.worldToScreen);
    shaded = kNoRect;
    for (const Vec2& corner : {Vec2(0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
        const Vec3 start = TransformPoint(screenToWorld, Vec3(corner, 0));
        for (const float height : {kLowestShaded, kHighestShaded}) {
            const Vec2 point(TransformPoint(axes.toShadow, start + axes.forward * ((start.y - height) / dip)));
            shaded = Join(shaded, {point, point});
        }
    }

    const float toGround = TransformPoint(screenToWorld, Vec3(size * 0.5f, 0)).y / dip;
    screenToClip = ScreenToClip(size, toGround - kDepthReach, toGround + kDepthReach);
    worldToClip = screenToClip * pass.worldToScreen;
}

Rect RectAround(const Bounds& bounds, const Mat4& matrix) {
    const Vec2 center(TransformPoint(matrix, bounds.Center()));
    const Vec3 half = bounds.Size() * 0.5f;
    const Vec2 reach =
        glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y + glm::abs(Vec2(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace fm
