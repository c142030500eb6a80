#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"

namespace fm {

/// The customers waiting at one farm, by line.
struct FarmQueueInfo {
    /// From a line to the customers in it, first in front.
    OrderedMap<int, List<int>> queueDic;  // TODO(queues)
};

}  // namespace fm
