#pragma once

#include "engine/core/Ref.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class Node;

/// One parking place. It keeps its id and its vehicle when the car park is rebuilt, and only its nodes change.
struct Space {
    int spaceId = 0;
    CarType carType = CarType::car;
    bool isEmpty = true;
    /// In the aisle, where a vehicle turns in.
    Ref<Node> spaceTrans;
    /// Where it stands.
    Ref<Node> spaceInTrans;
    /// Where its passengers get out. May be null.
    Ref<Node> spawnTrans;
};

}  // namespace fm
