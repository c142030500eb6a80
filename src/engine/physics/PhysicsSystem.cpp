/*
 * Turns frame time into fixed steps and tells triggers what entered, stayed or left. Step compares
 * the contacts of the last search with new ones, raising exits first and then enters and stays.
 * Contacts hold refs, because colliders may go away between frames or during an event.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

namespace fm {
namespace {

bool IsWatched(const BoxCollider& collider) {
    return collider.isTrigger && (collider.onTriggerStay.HasListeners() || collider.onTriggerEnter.HasListeners() ||
                                  collider.onTriggerExit.HasListeners());
}

}  // namespace

void PhysicsSystem::Step() {
    unstepped_ += Time::Delta();
    // With time for 2.5 steps gathered, two are run and half a step is carried over.
    const int steps = FloorToInt(unstepped_ / Time::kFixedStep);
    if (steps <= 0) return;
    unstepped_ -= steps * Time::kFixedStep;

    // The steps of one frame follow each other at once, so one search serves them all.
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    for (const Contact& contact : before) {
        if (std::ranges::count(contacts_, contact) == 0) Raise(contact, &BoxCollider::onTriggerExit);
    }
    for (int step = 0; step < steps; ++step) {
        for (const Contact& contact : contacts_) {
            // A listener called earlier in this loop may have disabled or destroyed the other
            // collider.
            if (!contact.other || !contact.other->IsRunning()) continue;
            // In a frame of three steps, a new contact gets one enter and two stays.
            const bool isNew = step == 0 && std::ranges::count(before, contact) == 0;
            Raise(contact, isNew ? &BoxCollider::onTriggerEnter : &BoxCollider::onTriggerStay);
        }
    }
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::FindContacts() {
    triggers_.clear();
    for (BoxCollider* collider : colliders_) {
        if (!IsWatched(*collider)) continue;
        const OrientedBox box = collider->WorldBox();
        triggers_.push_back({collider, box, box.WorldBounds()});
    }
    // With no trigger that is listened to, no other box needs to be worked out.
    if (triggers_.empty()) return {};

    std::vector<Contact> contacts;
    for (BoxCollider* other : colliders_) {
        const OrientedBox box = other->WorldBox();
        const Bounds bounds = box.WorldBounds();
        for (const Trigger& trigger : triggers_) {
            // The cheap test of the bounds comes first and spares most pairs the full one.
            // Colliders on the same node never make a contact.
            if (Touch(trigger.bounds, bounds) && trigger.collider->node != other->node && trigger.box.Overlaps(box)) {
                contacts.push_back({trigger.collider, other});
            }
        }
    }
    return contacts;
}

void PhysicsSystem::Raise(const Contact& contact, Event<Ref<BoxCollider>> BoxCollider::*event) {
    // Only the trigger must still be running, since an exit is also raised for a collider that is
    // gone.
    if (!contact.trigger || !contact.trigger->IsRunning()) return;
    Contain([&] { return contact.trigger ? contact.trigger->DebugName() : "a trigger"; },
            [&] { (*contact.trigger.*event).Raise(contact.other); });
}

}  // namespace fm
