/*
 * Keeps a list of the enabled cameras and converts between world and screen points. OnEnable and
 * OnDisable maintain the list, in the order of enabling; Main and All read it. WorldToScreen and
 * WorldToScreenMatrix share one mapping, which ScreenToWorld reverses: undo the node's position,
 * then its rotation, scale to pixels and shift to the middle of the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

struct RunningCameras : System {
    std::vector<Ref<Camera>> cameras;
};

}  // namespace

void Camera::Describe(Schema& schema) {
    schema.Field("size", &Camera::size);
    schema.Field("depth", &Camera::depth);
    schema.Field("overlay", &Camera::overlay);
    schema.Field("layerMask", &Camera::layerMask);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : SystemOf<RunningCameras>().cameras) {
        // The comparison is strict, so of equal depths the camera enabled first wins.
        if (!camera->overlay && (!main || camera->depth < main->depth)) main = camera;
    }
    return main;
}

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> all;
    for (const Ref<Camera>& camera : SystemOf<RunningCameras>().cameras) all.push_back(camera);
    std::stable_sort(all.begin(), all.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        // False sorts before true, which puts overlays last whatever their depth.
        return std::tie(a->overlay, a->depth) < std::tie(b->overlay, b->depth);
    });
    return all;
}

bool Camera::Sees(int layer) const {
    if (overlay || layer == kUiLayer) return overlay && layer == kUiLayer;
    return (layerMask & LayerMask(layer)) != 0;
}

float Camera::PixelsPerUnit() const {
    // The view is twice `size` high: 1080 pixels and a size of 5 give 108.
    return Screen::Height() / (2 * size);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(node->Rotation()) * (point - node->Position());
    return {Vec2(seen) * PixelsPerUnit() + Screen::Size() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) - Screen::Size() * 0.5f) / PixelsPerUnit(), point.z);
    return node->Position() + node->Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 point) const {
    return {ScreenToWorld(point), node->Forward()};
}

Mat4 Camera::WorldToScreenMatrix() const {
    const float scale = PixelsPerUnit();
    // Depth keeps a scale of 1, so z stays in world units as in WorldToScreen.
    const Mat4 toPixels = Compose(Vec3(Screen::Size() * 0.5f, 0), Quat(), Vec3(scale, scale, 1));
    return glm::translate(toPixels * glm::mat4_cast(glm::conjugate(node->Rotation())), -node->Position());
}

void Camera::OnEnable() {
    SystemOf<RunningCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(SystemOf<RunningCameras>().cameras, Ref<Camera>(this));
}

}  // namespace fm
