/*
 * Hands each call to the `NavSystem`; both questions are path searches answered by a flag,
 * `Contains` searching from the point to itself.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace fm {

void NavMesh::Rebuild(const NavSettings& settings) {
    SystemOf<NavSystem>().RequestRebuild(settings);
}

bool NavMesh::CanWalk(Vec3 from, Vec3 to) {
    return SystemOf<NavSystem>().FindPath(OnGround(from), OnGround(to)).reachesGoal;
}

bool NavMesh::Contains(Vec3 point) {
    return SystemOf<NavSystem>().FindPath(OnGround(point), OnGround(point)).goalIsOnMesh;
}

}  // namespace fm
