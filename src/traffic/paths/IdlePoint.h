#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace fm {

/// Hands the stand points of each farm's queue over from the world scene. Child i of its node stands for farm grid i,
/// and that child's children are the grid's points in order: place n of every queue of the farm stands on point n,
/// and the last is where a newcomer stops to look. It reads them when it is created and then leaves the scene.
class IdlePoint : public Component {
public:
    /// By grid id, the world positions of the scene that was loaded last.
    static inline OrderedMap<int, List<Vec3>> idlePoint;

private:
    void OnCreate() override;
};

}  // namespace fm
