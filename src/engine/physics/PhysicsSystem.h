#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/physics/OrientedBox.h"
#include "engine/reactive/Event.h"

namespace fm {

class BoxCollider;

/// Knows the running colliders, and raises the events of those triggers that somebody listens to.
class PhysicsSystem final : public System {
public:
    PhysicsSystem() : System(Phase::Physics) {}

    void Step() override;

    void Add(BoxCollider& collider) { colliders_.push_back(&collider); }
    void Remove(BoxCollider& collider) { std::erase(colliders_, &collider); }
    /// In the order in which they were enabled.
    const std::vector<BoxCollider*>& Colliders() const { return colliders_; }

private:
    /// A trigger and a collider that overlap.
    struct Contact {
        Ref<BoxCollider> trigger;
        Ref<BoxCollider> other;

        bool operator==(const Contact&) const = default;
    };
    /// A trigger's box in world space for this frame, and the bounds of it.
    struct Trigger {
        BoxCollider* collider;
        OrientedBox box;
        Bounds bounds;
    };

    std::vector<Contact> FindContacts();
    static void Raise(const Contact& contact, Event<Ref<BoxCollider>> BoxCollider::*event);

    std::vector<BoxCollider*> colliders_;
    std::vector<Contact> contacts_;
    /// Only here to keep its memory from frame to frame.
    std::vector<Trigger> triggers_;
    float unstepped_ = 0;
};

}  // namespace fm
