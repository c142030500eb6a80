#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"

namespace fm {

class NavSystem;

/// Walks its node over the navigation mesh at an even speed, and stops exactly on its destination, at the height of
/// the floor. Agents pass through each other.
///
/// It keeps its destination when it is switched off and on, when the mesh is rebuilt, and when other code moves the
/// node, which is how to teleport. While it runs, it holds the node's place in the world however the parents are moved
/// or scaled.
class NavAgent : public Component {
public:
    static void Describe(Schema& schema);

    float speed = 0.3f;
    /// Degrees a second at which the node turns to face its way; 0 leaves the rotation alone.
    float turnRate = 120;
    // The walker's size. It does not change the path: all agents share the mesh's clearance.
    float radius = 0.01f;
    float height = 0.1f;
    /// Holds it where it is, destination kept.
    bool isStopped = false;

    /// Does not clear `isStopped`. A point slightly off the mesh is still reached.
    void SetDestination(Vec3 point);

    // These answer for the present destination, place and mesh, also in the frame in which one of them changed.
    /// The length of the way still to go; 0 with no destination.
    float RemainingDistance();
    bool HasArrived();
    /// No way leads to the destination. The agent goes as near as it can, and tries again after each rebuild.
    bool IsBlocked();

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPose) override;

    void Step(NavSystem& system, float seconds);
    /// Brings the place and the path up to date.
    void Refresh(NavSystem& system);
    void TakePlaceFromNode(NavSystem& system);
    void Plan(NavSystem& system);
    void Walk(float distance);
    void Turn(float maxDegrees);
    void PlaceNode();

    std::optional<Vec3> destination_;
    NavPath path_;
    std::size_t nextCorner_ = 0;
    /// The version of the mesh that the path was found on; none if it has to be found anew.
    std::optional<int> plannedOn_;
    bool reportedBlocked_ = false;

    Vec3 position_;
    /// The node's local position as the agent left it. Any other means that the node was moved.
    std::optional<Vec3> leftAt_;
    Quat heading_;
    bool headingIsStale_ = true;
};

}  // namespace fm
