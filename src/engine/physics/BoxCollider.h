#pragma once

#include "engine/core/Math.h"
#include "engine/physics/OrientedBox.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace fm {

/// A box that follows its node, for rays to hit or, as a trigger, to notice other colliders. Nothing bounces off it.
class BoxCollider : public Component {
public:
    static void Describe(Schema& schema);

    // In the node's own space. A box with no size fits the models on and below its node when it is first enabled, or
    // is a unit cube if there are none.
    Vec3 center;
    Vec3 size;
    bool isTrigger = false;

    // Raised on a trigger with the other collider, in fixed steps. A stay comes in each step after the one of the
    // enter. The other collider of an exit is null if it was destroyed.
    Event<Ref<BoxCollider>> onTriggerEnter;
    Event<Ref<BoxCollider>> onTriggerStay;
    Event<Ref<BoxCollider>> onTriggerExit;

    OrientedBox WorldBox() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitToModels();
};

}  // namespace fm
