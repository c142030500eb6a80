#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace fm {

/// Hands over, from the world scene, where a customer is put once its purchase at a farm is done: child i of its node
/// for farm i. It reads them when it is created and then leaves the scene.
class LeavePoint : public Component {
public:
    /// By farm id, the world positions of the scene that was loaded last.
    static inline OrderedMap<int, Vec3> leavePoint;

private:
    void OnCreate() override;
};

}  // namespace fm
