/*
 * Stores a node's pose relative to its parent and derives the world pose when it is asked for.
 * Setters write local values and mark the subtree stale; World() then refreshes the node after its
 * ancestors and caches the result. World setters convert into the parent's space first, so they
 * depend on the parent's current pose.
 */
#include "engine/scene/Node.h"

namespace fm {

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkWorldStale();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    // The conjugate is the inverse only for a unit quaternion.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Mat4 Node::WorldMatrix() const {
    const Pose& world = World();
    return Compose(world.position, world.rotation, world.scale);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    const Pose& world = World();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    constexpr float kNoScale = 1e-12f;
    const Pose& world = World();
    Vec3 local = glm::conjugate(world.rotation) * (worldPoint - world.position);
    for (int axis = 0; axis < 3; ++axis) {
        // Undoes ToWorld in reverse order. Without rotation, at position 1 and scale 2, world 5
        // gives (5 - 1) / 2 = 2.
        local[axis] = std::abs(world.scale[axis]) < kNoScale ? 0 : local[axis] / world.scale[axis];
    }
    return local;
}

const Node::Pose& Node::RefreshWorld() const {
    world_ = {localPosition_, localRotation_, localScale_};
    if (parent_) {
        const Pose& above = parent_->World();
        world_ = {parent_->ToWorld(localPosition_), above.rotation * localRotation_, above.scale * localScale_};
    }
    worldIsStale_ = false;
    return world_;
}

void Node::MarkWorldStale() {
    // A node is refreshed only after its parent, so everything below a stale node is stale already.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    for (const auto& child : children_) child->MarkWorldStale();
}

}  // namespace fm
