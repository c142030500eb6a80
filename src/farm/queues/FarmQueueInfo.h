#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"

namespace fm {

/// The customers waiting at one farm, by line. A record starts with line 0 and gains an empty line for each further
/// receptionist; lines are never removed.
struct FarmQueueInfo {
    /// Left at 0: the record's key in the queue map names its farm.
    int gridId = 0;
    /// From a line to the customers in it, first in front: index 0 stands at the counter.
    OrderedMap<int, List<int>> queueDic;
};

}  // namespace fm
