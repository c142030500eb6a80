/*
 * Attaches tap handlers to scene nodes and takes them off again. `AddTapEvent` wraps its action
 * and goes through `AddClickEvent`, so both share the collider, the trigger and the camera check.
 * The wrappers are registered under the original action's owner.
 */
#include "foundation/util/EventUtil.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTrigger.h"
#include "scene/camera/CameraActionMgr.h"

namespace fm {

Subscription EventUtil::AddClickEvent(Ref<Node> itemObject, Delegate<const PointerEvent&> clickAction) {
    itemObject->GetOrAdd<BoxCollider>();
    const auto unlessMoving = [clickAction](const PointerEvent& event) {
        // Asked at each tap, not when the handler is added.
        if (!CameraActionMgr::IsCameraMoving()) clickAction(event);
    };
    return itemObject->GetOrAdd<PointerTrigger>()->onClick.Add(clickAction.GetOwner(), unlessMoving);
}

Subscription EventUtil::AddTapEvent(Ref<Node> itemObject, Action action) {
    return AddClickEvent(itemObject, {action.GetOwner(), [action](const PointerEvent&) { action(); }});
}

void EventUtil::RemoveClickEvent(Ref<Node> itemObject) {
    const Ref<PointerTrigger> trigger = itemObject->GetOrAdd<PointerTrigger>();
    // Handlers for down and up go as well, whoever added them; the collider and the trigger stay.
    trigger->onDown.Clear();
    trigger->onUp.Clear();
    trigger->onClick.Clear();
}

void EventUtil::RemoveClickEvent(Ref<Node> itemObject, const Subscription& entry) {
    itemObject->GetOrAdd<PointerTrigger>();
    entry.Cancel();
}

Ref<Camera> EventUtil::physicsRaycaster() const {
    return Camera::Main();
}

Ref<Canvas> EventUtil::graphicRaycaster() {
    if (canvas_) return canvas_;
    const Ref<Node> root = Node::Find("UIRoot");
    // A miss is not remembered: the next call searches again.
    return canvas_ = root ? root->Get<Canvas>() : nullptr;
}

}  // namespace fm
