#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Marks the collider of whatever waits on the airport's pad as the target of the tap that collects its reward.
class AirCollider : public Component {
public:
    static void Describe(Schema& /*schema*/) {}
};

}  // namespace fm
