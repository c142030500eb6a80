/*
 * Replaces the shared table with positions copied from the node's grandchildren, so the node
 * itself can be destroyed afterwards.
 */
#include "traffic/paths/IdlePoint.h"

#include "engine/scene/Node.h"

namespace fm {

void IdlePoint::OnCreate() {
    idlePoint = {};
    for (int grid = 0; grid < node->ChildCount(); ++grid) {
        List<Vec3>& points = idlePoint[grid];
        for (const Ref<Node>& point : node->Child(grid)->Children()) points.push_back(point->Position());
    }
    node->Destroy();
}

}  // namespace fm
