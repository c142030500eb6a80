#pragma once

#include <cstdint>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace fm {

/// An orthographic view along its node's forward axis, filling the screen. It has no near or far plane: all that is
/// in line with the screen is drawn, even behind the camera. Screen points are pixels from the lower left corner.
///
/// Everything below a node of the UI layer counts as being in that layer.
class Camera : public Component {
public:
    static void Describe(Schema& schema);

    /// The running camera of least depth that is not an overlay, or null.
    static Ref<Camera> Main();
    /// The running cameras in the order in which they draw.
    static List<Ref<Camera>> All();

    /// Half the height of the view, in world units.
    float size = 5;
    /// Cameras of greater depth draw later. Overlays follow all others.
    float depth = 0;
    /// An overlay draws the UI layer in scene order, over the world. Other cameras draw the rest, by distance.
    bool overlay = false;
    /// One bit for each layer that a camera which is not an overlay may draw.
    std::int64_t layerMask = kAllLayers;

    bool Sees(int layer) const;
    float PixelsPerUnit() const;

    /// The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    /// Starts level with the camera.
    Ray ScreenRay(Vec2 point) const;
    Mat4 WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fm
