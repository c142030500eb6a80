#pragma once

#include "engine/reactive/Delegate.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/PointerEvent.h"
#include "foundation/MonoSingleton.h"

namespace fm {

class Camera;
class Canvas;

/// Makes objects of the 3D scene tappable.
class EventUtil : public MonoSingleton<EventUtil> {
public:
    /// Gives the object a collider if it has none. A tap is ignored while the camera moves. The entry ends with the
    /// object or with the action's owner.
    Subscription AddClickEvent(Ref<Node> itemObject, Delegate<const PointerEvent&> clickAction);
    /// The same for an action that needs no details of the tap.
    Subscription AddTapEvent(Ref<Node> itemObject, Action action);

    /// Removes all of the object's entries.
    void RemoveClickEvent(Ref<Node> itemObject);
    void RemoveClickEvent(Ref<Node> itemObject, const Subscription& entry);

    /// The camera through which taps reach the scene.
    Ref<Camera> physicsRaycaster() const;
    /// The canvas that takes touches ahead of the scene, or null while there is none.
    Ref<Canvas> graphicRaycaster();

private:
    Ref<Canvas> canvas_;
};

}  // namespace fm
