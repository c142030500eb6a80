#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Camera;

/// The top of a tree of UI. Its rectangle is the screen, and it draws and takes touches in scene order, later nodes in
/// front. There are three spaces:
///
/// - screen: pixels from the lower left corner;
/// - canvas: the units that pages are designed in, from the middle of the screen;
/// - UI world: where the nodes' world positions lie, from the middle of the screen, which is `kWorldHeight` high.
class Canvas final : public Component {
public:
    static constexpr float kWorldHeight = 10;

    static void Describe(Schema& schema);

    /// The running canvases, from back to front.
    static List<Ref<Canvas>> All();

    Vec2 referenceSize{1080, 1920};
    /// A screen at least this wide for its height gets the reference height; a narrower one, the reference width.
    float matchHeightFrom = 0.625f;

    /// The overlay camera, which all canvases share. If there is none, a child "UICamera" is made.
    Ref<Camera> GetCamera();

    /// Screen pixels for each canvas unit.
    float PixelsPerUnit() const;

    static Vec3 ScreenToUi(Vec2 pixels);
    static Vec2 UiToScreen(Vec3 point);
    Vec2 ScreenToCanvas(Vec2 pixels) const;

    // Where a point of the 3D scene shows through the main camera.
    static Vec3 WorldToUi(Vec3 point);
    Vec2 WorldToCanvas(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void FitToScreen();

    Ref<Camera> camera_;
};

}  // namespace fm
