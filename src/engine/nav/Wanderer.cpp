/*
 * Alternates between resting and walking: `OnUpdate` counts a rest down, `SetOff` picks a goal for
 * the agent, and arrival starts the next rest. `walking_` tells the two states apart and changes
 * only together with the animation.
 */
#include "engine/nav/Wanderer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Schema.h"

namespace fm {

void Wanderer::Describe(Schema& schema) {
    schema.Field("range", &Wanderer::range);
    schema.Field("rest", &Wanderer::rest);
}

void Wanderer::OnStart() {
    agent_ = node->GetOrAdd<NavAgent>();
    animator_ = node->GetInChildren<Animator>();
    home_ = node->Position();
}

void Wanderer::OnUpdate() {
    if (!walking_) {
        restLeft_ -= Time::Delta();
        if (restLeft_ <= 0) SetOff();
    } else if (agent_->RemainingDistance() == 0) {
        restLeft_ = Random::Game().Range(0.0f, rest);
        SetWalking(false);
    }
}

void Wanderer::SetOff() {
    const float x = Random::Game().Range(-range, range);
    const float z = Random::Game().Range(-range, range);
    const Vec3 point = home_ + Vec3(x, 0, z);
    // A refused point changes nothing, so the rest stays used up and the next update tries
    // another. Points are measured from `home_`, so strolls do not add up to a drift.
    if (!NavMesh::Contains(point) || !NavMesh::CanWalk(node->Position(), point)) return;
    agent_->SetDestination(point);
    SetWalking(true);
}

void Wanderer::SetWalking(bool walking) {
    walking_ = walking;
    if (animator_) animator_->SetBool("walk", walking);
}

}  // namespace fm
