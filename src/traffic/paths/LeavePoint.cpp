/*
 * Refills the shared table with each child's position and then destroys the node.
 */
#include "traffic/paths/LeavePoint.h"

#include "engine/scene/Node.h"

namespace fm {

void LeavePoint::OnCreate() {
    leavePoint = {};
    for (int farm = 0; farm < node->ChildCount(); ++farm) leavePoint[farm] = node->Child(farm)->Position();
    node->Destroy();
}

}  // namespace fm
