/*
 * Creates the controller on first use, on a node of its own that outlives scene loads, and returns
 * it from then on.
 */
#include "foundation/save/SaveDataInstanceCtrl.h"

#include "engine/scene/Node.h"

namespace fm {

SaveDataInstanceCtrl& SaveDataInstanceCtrl::instance() {
    static Ref<SaveDataInstanceCtrl> only;
    if (!only) {
        only = Node::Create("SaveDataInstanceCtrl")->Add<SaveDataInstanceCtrl>();
        only->node->KeepAcrossLoads();
    }
    return *only;
}

}  // namespace fm
