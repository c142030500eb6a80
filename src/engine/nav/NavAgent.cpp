/*
 * Walks a node along a path that is searched for only when it is needed. `Step` first notices
 * whether the node was moved, then plans, walks, turns and writes the pose back; the public
 * questions go through `Refresh`, so they bring the same state up to date between steps.
 * `position_` is the agent's place in the world, `leftAt_` the local position it last wrote or
 * read, and an empty `plannedOn_` forces a new search.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

/// A distance that is only rounding.
constexpr float kNoDistance = 1e-4f;

/// Where the node stands. Under a parent that is scaled to nothing, that is where it would stand at full size.
Vec3 StandingPlace(const Node& node) {
    const Ref<Node> parent = node.Parent();
    // Only x and z count, since a parent flattened in height alone still spreads its children over
    // the ground.
    if (!parent || parent->WorldScale().x * parent->WorldScale().z != 0) return node.Position();
    return parent->Position() + parent->Rotation() * node.LocalPosition();
}

}  // namespace

void NavAgent::Describe(Schema& schema) {
    schema.Field("speed", &NavAgent::speed);
    schema.Field("turnRate", &NavAgent::turnRate);
    schema.Field("radius", &NavAgent::radius);
    schema.Field("height", &NavAgent::height);
}

void NavAgent::SetDestination(Vec3 point) {
    // Asking for the same point again keeps the path, so it can be set in each frame without a new
    // search.
    if (destination_ == point) return;
    destination_ = point;
    plannedOn_.reset();
    reportedBlocked_ = false;
}

float NavAgent::RemainingDistance() {
    Refresh(SystemOf<NavSystem>());
    float distance = 0;
    Vec2 from = OnGround(position_);
    // With corners (0, 3) and (4, 3) ahead of (0, 0), this adds 3 and 4.
    for (std::size_t i = nextCorner_; i < path_.corners.size(); from = path_.corners[i++]) {
        distance += glm::distance(from, path_.corners[i]);
    }
    return distance;
}

bool NavAgent::HasArrived() {
    // The exact 0 is reached because `Walk` steps past the last corner. At the nearest point to an
    // unreachable goal the distance is 0 too, hence the second test.
    return RemainingDistance() == 0 && path_.reachesGoal;
}

bool NavAgent::IsBlocked() {
    Refresh(SystemOf<NavSystem>());
    return destination_ && !path_.reachesGoal;
}

void NavAgent::OnEnable() {
    SystemOf<NavSystem>().Add(*this);
}

void NavAgent::OnDisable() {
    SystemOf<NavSystem>().Remove(*this);
    leftAt_.reset();
}

void NavAgent::OnParentChanged(bool /*keptWorldPose*/) {
    // The same local numbers mean another place under a new parent, so comparing them would miss
    // the move.
    leftAt_.reset();
}

void NavAgent::Step(NavSystem& system, float seconds) {
    if (leftAt_ != node->LocalPosition()) TakePlaceFromNode(system);
    if (!isStopped) Plan(system);
    if (!isStopped && speed > 0 && nextCorner_ < path_.corners.size()) {
        Walk(speed * seconds);
        position_ = system.OnFloor(position_);
        Turn(turnRate * seconds);
        PlaceNode();
    } else if (SqrLength(node->Position() - position_) > kNoDistance * kNoDistance) {
        // Parents may have carried a standing agent off; this puts it back, but ignores
        // differences that are only rounding.
        PlaceNode();
    }
}

void NavAgent::Refresh(NavSystem& system) {
    if (leftAt_ != node->LocalPosition()) TakePlaceFromNode(system);
    Plan(system);
}

void NavAgent::TakePlaceFromNode(NavSystem& system) {
    position_ = system.OnFloor(StandingPlace(*node));
    plannedOn_.reset();
    // One that is switched off is carried about by its parents, so its place is read anew each time.
    if (IsRunning()) leftAt_ = node->LocalPosition();
}

void NavAgent::Plan(NavSystem& system) {
    if (!destination_ || plannedOn_ == system.Version()) return;
    // A rebuild elsewhere leaves the way as good as it was; finding all ways anew after each would cost a frame.
    const std::span<const Vec2> ahead = std::span(path_.corners).subspan(std::min(nextCorner_, path_.corners.size()));
    // A path that falls short is searched anew on each new version, as the rebuild may have opened
    // a way.
    const bool keepsWay = plannedOn_ && path_.reachesGoal;
    const Vec2 place = OnGround(position_);
    if (keepsWay && (system.IsUntouchedSince(*plannedOn_, place, ahead) || system.IsClear(place, ahead))) {
        plannedOn_ = system.Version();
        return;
    }
    plannedOn_ = system.Version();
    path_ = system.FindPath(OnGround(position_), OnGround(*destination_));
    nextCorner_ = 0;
    headingIsStale_ = true;
    // The flag is set only when blocked, so each destination is logged once at most.
    if (!path_.reachesGoal && !std::exchange(reportedBlocked_, true)) {
        Log::Message("{} finds no way from x {:.2f}, z {:.2f} to x {:.2f}, z {:.2f}", node->Path(), position_.x,
                     position_.z, destination_->x, destination_->z);
    }
}

void NavAgent::Walk(float distance) {
    Vec2 place = OnGround(position_);
    // One step may pass several corners: with a distance of 5 and legs of 3 and 4, it passes the
    // first corner and goes 2 along the second leg.
    for (; nextCorner_ < path_.corners.size(); ++nextCorner_) {
        const Vec2 leg = path_.corners[nextCorner_] - place;
        const float length = glm::length(leg);
        // The heading is taken once at the start of a leg; a leg too short to have a direction
        // keeps the node's rotation.
        if (headingIsStale_) {
            heading_ = length > kNoDistance ? LookRotation(Vec3(leg.x, 0, leg.y) / length) : node->Rotation();
        }
        headingIsStale_ = length <= distance;
        if (length > distance) {
            place += leg * (distance / length);
            break;
        }
        place = path_.corners[nextCorner_];
        distance -= length;
    }
    position_ = {place.x, position_.y, place.y};
}

void NavAgent::Turn(float maxDegrees) {
    constexpr float kSameRotation = 0.999999f;
    const Quat rotation = node->Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (maxDegrees <= 0 || std::abs(glm::dot(rotation, heading_)) > kSameRotation) return;
    node->SetRotation(RotateTowards(rotation, heading_, maxDegrees));
}

void NavAgent::PlaceNode() {
    node->SetPosition(position_);
    // Read back from the node after the move, so that rounding in the conversion to local space is
    // not taken for a move by other code.
    leftAt_ = node->LocalPosition();
}

}  // namespace fm
