#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace fm {

/// Reads the farms' stand points from the world scene and goes. Child i of its node is farm grid i; the children of
/// that, in order, are where the customers of its lines stand: point 0 at the counter, and last the check point where
/// newcomers stop to look.
class IdlePoint : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    /// By grid id, in world positions. Always those of the world loaded last.
    static inline OrderedMap<int, List<Vec3>> idlePoint;

private:
    void OnCreate() override;
};

/// Reads where a buyer is put when its purchase completes, child i for farm i, and goes.
class LeavePoint : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    /// By farm id, in world positions. Always those of the world loaded last.
    static inline OrderedMap<int, Vec3> leavePoint;

private:
    void OnCreate() override;
};

}  // namespace fm
