/*
 * Finds what lies under a screen point and which node is to handle it. FindHit asks the canvases
 * from front to back and casts a ray into the 3D scene only when no graphic took the point. Within
 * a canvas the search goes down the tree, then looks back up from each candidate for groups, holes
 * and clips that let the touch by. From the node that was hit, FindHandler climbs to the nearest
 * willing handler, for presses and drags apart.
 */
#include "engine/ui/HitTesting.h"

#include <ranges>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HollowMask.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

template <class T, class Test>
bool HasRunning(const Node& node, Test test) {
    return std::ranges::any_of(node.ComponentList(), [&](const auto& component) {
        // The cast also matches subclasses, so a search for Graphic finds an Image or a HitArea.
        const T* match = component->IsRunning() ? dynamic_cast<const T*>(component.get()) : nullptr;
        return match && test(*match);
    });
}

/// `rect` is in the node's space, and `point` in the UI's world.
bool Covers(const Node& node, const Rect& rect, Vec2 point) {
    const Vec3 scale = node.WorldScale();
    // A scale of zero on either axis cannot be inverted, so the point would have no place in the
    // node's space.
    if (rect.IsEmpty() || scale.x == 0 || scale.y == 0) return false;
    return rect.Contains(node.ToLocal(Vec3(point, node.Position().z)));
}

/// `point` is in the UI's world.
bool IsInHole(const HollowMask& mask, Vec2 point) {
    const Vec3 scale = mask.node->WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return mask.InHole(Vec2(mask.node->ToLocal(Vec3(point, mask.node->Position().z))));
}

/// Whether this node, or one above it, lets a touch at the point go by.
bool IsPassedOver(Ref<Node> node, Vec2 point) {
    const auto isOff = [](const AlphaGroup& group) { return !group.takesTouches; };
    const auto isInHole = [&](const HollowMask& mask) { return IsInHole(mask, point); };
    const auto isOutside = [&](const Clip& clip) {
        return !clip.node->Get<RectTransform>()->WorldRect().Contains(point);
    };
    for (; node; node = node->Parent()) {
        // The climb starts at the node itself, so a mask's hole opens the mask as well as all
        // below it.
        if (HasRunning<AlphaGroup>(*node, isOff) || HasRunning<HollowMask>(*node, isInHole) ||
            HasRunning<Clip>(*node, isOutside)) {
            return true;
        }
    }
    return false;
}

Node* FindFrontGraphic(Node& node, Vec2 point, const Node* favoured) {
    // Later siblings are in front, and children in front of their parent, so the node itself is
    // tried last.
    for (const auto& child : std::views::reverse(node.ChildList())) {
        if (!child->IsActive()) continue;
        if (Node* found = FindFrontGraphic(*child, point, favoured)) return found;
    }
    const Ref<RectTransform> rect = node.Get<RectTransform>();
    // The favoured node is spared only the test of its rectangle; it must still take touches and
    // not be passed over.
    if (!rect || (&node != favoured && !Covers(node, rect->LocalRect(), point))) return nullptr;
    const bool takes = HasRunning<Graphic>(node, [](const Graphic& graphic) { return graphic.takesTouches; });
    // Null here lets the search go on to whatever lies behind.
    return takes && !IsPassedOver(&node, point) ? &node : nullptr;
}

bool IsSwallowed(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (HasRunning<AlphaGroup>(*node, [](const AlphaGroup& group) { return !group.interactable; })) return true;
    }
    return false;
}

template <class Handler>
Ref<Node> FindHandler(Ref<Node> node) {
    // A group that is not interactable leaves the touch without a handler, but its graphic still
    // counts as hit. The touch therefore does not reach what lies behind, unlike with a group
    // whose takesTouches is off.
    if (IsSwallowed(node)) return nullptr;
    const auto isHandler = [](const auto& component) { return AsHandler<Handler>(component.get()) != nullptr; };
    while (node && std::ranges::none_of(node->ComponentList(), isHandler)) node = node->Parent();
    return node;
}

}  // namespace

Ref<Node> FindGraphic(Vec2 point, const Node* favoured) {
    const List<Ref<Canvas>> canvases = Canvas::All();
    for (const Ref<Canvas>& canvas : std::views::reverse(canvases)) {
        if (Node* found = FindFrontGraphic(*canvas->node, Canvas::ScreenToUi(point), favoured)) return found;
    }
    return nullptr;
}

PointerHit FindHit(Vec2 point, const Node* favoured) {
    if (const Ref<Node> graphic = FindGraphic(point, favoured)) {
        return {graphic, FindHandler<PointerHandler>(graphic), true};
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    // The UI layer is masked out, so the ray meets only colliders on the camera's other layers.
    const auto hit = Physics::Raycast(camera->ScreenRay(point), INFINITY, camera->layerMask & ~LayerMask(kUiLayer));
    return hit ? PointerHit{hit->node, FindHandler<PointerHandler>(hit->node)} : PointerHit{};
}

Ref<Node> FindDragged(Ref<Node> hit) {
    return FindHandler<DragHandler>(hit);
}

}  // namespace fm
