#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace fm {

/// The stand points of each farm's lines, from the world scene: point 0 is at the counter, the last the check point.
class IdlePoint : public Component {
public:
    /// By farm grid, in world positions.
    static inline OrderedMap<int, List<Vec3>> idlePoint;
};

}  // namespace fm
