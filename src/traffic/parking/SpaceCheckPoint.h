#pragma once

#include "engine/scene/Schema.h"

namespace fm {

/// Marks a way point whose children are parking places.
class SpaceCheckPoint : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("outPoint", &SpaceCheckPoint::outPoint); }

    /// Where a vehicle from one of them joins the road out.
    Ref<Node> outPoint;
};

}  // namespace fm
