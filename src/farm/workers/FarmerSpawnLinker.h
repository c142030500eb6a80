#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Put on a plot of a farm template, it says where that plot's worker appears, in place of the farm's own spawn point.
class FarmerSpawnLinker : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Node> farmerSpawnPointTrans;
};

}  // namespace fm
