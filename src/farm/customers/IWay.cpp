/*
 * Moves a figure round its way points without path finding, either walking or resting in any one
 * frame. Walking steps it along its own facing and bends that facing towards the current point;
 * reaching the point starts the rest and picks the next one. Come swaps the route and resets both
 * the index and the rest.
 */
#include "farm/customers/IWay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

/// Squared, at which a way point counts as reached.
constexpr float kReached = 0.001f;

}  // namespace

void IWay::Describe(Schema& schema) {
    schema.Field("path", &IWay::path);
    schema.Field("rotateSpeed", &IWay::rotateSpeed);
    schema.Field("moveSpeed", &IWay::moveSpeed);
    schema.Field("idleTimeMax", &IWay::idleTimeMax);
}

void IWay::Come(List<Ref<Node>> wayPoints) {
    path = std::move(wayPoints);
    index = 0;
    idleTime = 0;
}

void IWay::OnStart() {
    if (node->ChildCount() > 0) animator = node->Child(0)->Get<Animator>();
    ShowWalking(true);
}

void IWay::OnUpdate() {
    if (path.empty()) return;
    const float delta = Time::Delta();
    if (idleTime > 0) {
        idleTime -= delta;
        if (idleTime <= 0) {
            idleTime = 0;
            ShowWalking(true);
        }
        return;
    }
    // The path can be replaced from outside by a shorter one, so a stale index starts over.
    if (!path.HasIndex(index)) index = 0;
    const Ref<Node> point = path[index];
    if (!point) return;
    node->SetPosition(node->Position() + node->Forward() * (moveSpeed * delta));
    const Vec3 toPoint = point->Position() - node->Position();
    if (SqrLength(toPoint) > 0) {
        const Vec3 facing = Slerp(node->Forward(), Normalized(toPoint), delta * rotateSpeed);
        node->SetRotation(LookRotation(facing));
    }
    if (SqrLength(point->Position() - node->Position()) >= kReached) return;
    idleTime = idleTimeMax;
    ShowWalking(false);
    // Chosen before the rest begins; after the last of three points, (2 + 1) % 3 leads back to 0.
    index = (index + 1) % path.Count();
}

void IWay::ShowWalking(bool walking) {
    if (animator) animator->SetBool("walk", walking);
}

}  // namespace fm
