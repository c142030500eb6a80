/*
 * Keeps each running canvas as large as the screen and converts points between pixels, canvas
 * units and the UI's world. Enabling enters a canvas in a shared list, which All sorts into scene
 * order, and disabling takes it out. The fit and the camera are checked on enabling and again in
 * each update, so a resized window or a stopped camera is made good there. The conversions all
 * start from ScreenSize, which keeps them in step with the fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

struct RunningCanvases : System {
    List<Ref<Canvas>> list;
};

/// The sibling indexes from the top of the scene down, which sort in scene order.
std::vector<int> PlaceInScene(const Ref<Canvas>& canvas) {
    // Vectors compare element by element, so a canvas at {0, 2} sorts before one at {1}, and a
    // parent at {0} before both.
    std::vector<int> place;
    for (Ref<Node> node = canvas->node; node; node = node->Parent()) place.insert(place.begin(), node->SiblingIndex());
    return place;
}

/// A window that has been squeezed to nothing must not turn positions into NaN.
Vec2 ScreenSize() {
    return glm::max(Screen::Size(), 1.0f);
}

float WorldUnitsPerPixel() {
    return Canvas::kWorldHeight / ScreenSize().y;
}

}  // namespace

void Canvas::Describe(Schema& schema) {
    schema.Field("referenceSize", &Canvas::referenceSize);
    schema.Field("matchHeightFrom", &Canvas::matchHeightFrom);
}

List<Ref<Canvas>> Canvas::All() {
    List<Ref<Canvas>> all = SystemOf<RunningCanvases>().list;
    std::ranges::sort(all, {}, PlaceInScene);
    return all;
}

Ref<Camera> Canvas::GetCamera() {
    // A canvas that is not running keeps even a stopped camera, so that asking for it does not
    // switch one on.
    if (camera_ && (camera_->IsRunning() || !IsRunning())) return camera_;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->overlay) return camera_ = camera;
    }
    Ref<Node> holder = node->Child("UICamera");
    if (!holder) holder = Node::Create("UICamera", node);
    holder->SetLayer(kUiLayer);
    camera_ = holder->GetOrAdd<Camera>();
    camera_->overlay = true;
    camera_->size = kWorldHeight / 2;
    // The child may be left from an earlier run, with the camera that OnDisable switched off.
    camera_->SetEnabled(true);
    return camera_;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 screen = ScreenSize();
    // With the default fields, a screen of 1080 by 2400 has a ratio of 0.45 and matches the width,
    // 1080 / 1080 = 1; one of 1536 by 2048 has 0.75 and matches the height, 2048 / 1920, about
    // 1.07.
    return screen.x / screen.y >= matchHeightFrom ? screen.y / referenceSize.y : screen.x / referenceSize.x;
}

Vec3 Canvas::ScreenToUi(Vec2 pixels) {
    return Vec3((pixels - ScreenSize() * 0.5f) * WorldUnitsPerPixel(), 0);
}

Vec2 Canvas::UiToScreen(Vec3 point) {
    return Vec2(point) / WorldUnitsPerPixel() + ScreenSize() * 0.5f;
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
    return (pixels - ScreenSize() * 0.5f) / PixelsPerUnit();
}

Vec3 Canvas::WorldToUi(Vec3 point) {
    return ScreenToUi(Camera::Main()->WorldToScreen(point));
}

Vec2 Canvas::WorldToCanvas(Vec3 point) const {
    return ScreenToCanvas(Camera::Main()->WorldToScreen(point));
}

void Canvas::OnEnable() {
    SystemOf<RunningCanvases>().list.push_back(this);
    node->SetLayer(kUiLayer);
    node->SetPosition({});
    FitToScreen();
    GetCamera();
}

void Canvas::OnUpdate() {
    FitToScreen();
    GetCamera();
}

void Canvas::OnDisable() {
    SystemOf<RunningCanvases>().list.Remove(this);
    // Another canvas will put up a camera of its own, and two would draw everything twice.
    if (camera_ && camera_->node->IsWithin(*node)) camera_->SetEnabled(false);
}

void Canvas::FitToScreen() {
    const Ref<RectTransform> rect = node->GetOrAdd<RectTransform>();
    const Vec2 size = ScreenSize() / PixelsPerUnit();
    // Shrinks the canvas units to the UI world: a canvas 2400 units high gets 10 / 2400, and so
    // stands 10 high.
    const Vec3 scale(kWorldHeight / size.y);
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (node->LocalScale() != scale) node->SetLocalScale(scale);
}

}  // namespace fm
