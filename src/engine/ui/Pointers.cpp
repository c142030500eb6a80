/*
 * Tells what a touch at a point meets, and searches the other way for a point at which a touch
 * meets a given node. `FindTouchPoint` tries points inside the node's touch box until `Reaches`,
 * which runs a full hit test, accepts one. Nothing is kept between calls, so an answer holds only
 * while the scene stays as it is.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HitTesting.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

/// The part of the screen in which the node's own rectangle or collider may be touched; empty if it has neither.
Rect TouchBox(const Node& node) {
    Rect box;
    const Ref<BoxCollider> collider = node.Get<BoxCollider>();
    const Ref<Camera> camera = Camera::Main();
    if (collider && camera) {
        const Bounds own{collider->center - collider->size * 0.5f, collider->center + collider->size * 0.5f};
        const Bounds seen = own.Transformed(camera->WorldToScreenMatrix() * node.WorldMatrix());
        box = {seen.min, seen.max};
    } else if (const Ref<RectTransform> rect = node.Get<RectTransform>()) {
        box = rect->ScreenRect();
    }
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<Clip> clip = above->Get<Clip>();
        // Clips narrow the box from the parent upwards; one on the node itself does not count, nor
        // does one that is not running.
        if (clip && clip->IsRunning()) box = box.Intersect(above->Get<RectTransform>()->ScreenRect());
    }
    return box.Intersect({{}, Screen::Size()});
}

std::optional<Vec2> FindPointIn(const Node& part, const Node& whole) {
    if (const Rect box = TouchBox(part); !box.IsEmpty()) {
        // The middle comes first and the rims last. In a box from (100, 200) of size 80 by 40 the
        // first tries are (140, 220) and (120, 220), and after 25 misses the search gives up.
        constexpr float kStops[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
        for (const float y : kStops) {
            for (const float x : kStops) {
                const Vec2 point = box.min + box.Size() * Vec2(x, y);
                if (Pointers::Reaches(point, whole)) return point;
            }
        }
        // Children are searched only when the node's own box is empty, not when it is covered.
        return std::nullopt;
    }
    for (const auto& child : part.ChildList()) {
        if (!child->IsActive()) continue;
        if (const auto point = FindPointIn(*child, whole)) return point;
    }
    return std::nullopt;
}

}  // namespace

PointerHit Pointers::HitTest(Vec2 point) {
    return FindHit(point, nullptr);
}

Ref<Node> Pointers::UiAt(Vec2 point) {
    return FindGraphic(point, nullptr);
}

bool Pointers::IsOverUi() {
    return static_cast<bool>(UiAt(Input::PointerPosition()));
}

bool Pointers::Reaches(Vec2 point, const Node& node) {
    const PointerHit hit = HitTest(point);
    if (!hit.node) return false;
    Ref<const Node> widget = &node;
    const auto isHandler = [](const auto& component) { return AsHandler<PointerHandler>(component.get()) != nullptr; };
    while (widget && std::ranges::none_of(widget->ComponentList(), isHandler)) widget = widget->Parent();
    // A label in a button thus counts as reached wherever the button would get the press, even if
    // another part of the button lies in front.
    return widget ? hit.handler.Get() == widget.Get() : hit.node->IsWithin(node);
}

std::optional<Vec2> Pointers::FindTouchPoint(const Node& node) {
    return node.IsActiveInHierarchy() ? FindPointIn(node, node) : std::nullopt;
}

void Pointers::Send(Ref<Node> node, PointerKind kind, const PointerEvent& event) {
    // Indexed by the value of `PointerKind`, so the order here must match that enum.
    constexpr Array kHooks{&PointerHandler::OnPointerDown, &PointerHandler::OnPointerUp,
                           &PointerHandler::OnPointerClick};
    Notify(node, kHooks[static_cast<int>(kind)], event);
}

}  // namespace fm
