#include "traffic/paths/NavPathMgr.h"

// A neutral body for what the farms call of the paths, until those are built.

namespace fm {

Ptr<const OrderedMap<int, Ref<Node>>> NavPathMgr::farmGridEnterPoints() const {
    return &farmGridEnterPoints_;  // TODO(paths)
}

}  // namespace fm
