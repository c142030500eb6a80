#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Pointers.h"

// What `Pointers` and `PointerSystem` share.

namespace fm {

// `Pointers::UiAt` and `Pointers::HitTest`, in which the graphic of `favoured` counts as lying under the point.
Ref<Node> FindGraphic(Vec2 point, const Node* favoured);
PointerHit FindHit(Vec2 point, const Node* favoured);

/// The node whose drag handlers would get a drag that starts on `hit`, or null.
Ref<Node> FindDragged(Ref<Node> hit);

inline bool IsWilling(const PointerHandler& handler) {
    return handler.HandlesPresses();
}
inline bool IsWilling(const DragHandler& handler) {
    return handler.HandlesDrags();
}

/// The component as a `Handler`, if it is one that runs and is willing.
template <class Handler>
Handler* AsHandler(Component* component) {
    auto* handler = component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
    return handler && IsWilling(*handler) ? handler : nullptr;
}

/// Calls `hook` on each of the node's handlers, any of which may change or destroy the node.
template <class Handler>
void Notify(Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    std::vector<Ref<Component>> components;
    for (const auto& component : node->ComponentList()) components.emplace_back(component.get());
    const std::string where = node->Path();
    for (const Ref<Component>& component : components) {
        if (Handler* handler = AsHandler<Handler>(component.Get())) Contain(where, [&] { (handler->*hook)(event); });
    }
}

}  // namespace fm
