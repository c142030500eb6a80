#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class Node;

/// How a type of vehicle moves. Speeds are in units a second; a turning rate is the share of the turn made in a second.
struct Handling {
    float moveSpeed;
    float rotateSpeed;
    /// The squared distance at which a point of the road counts as reached.
    float toNextDestinationDis;
    /// Seconds for the glide into a place.
    float enterDuration;
    // While backing out.
    float outSpeed;
    float outRotateSpeed;

    static const Handling& Of(CarType type);
};

/// Moves a vehicle on for one frame and turns it towards `target`. Gives the squared distance that is left.
float DriveTowards(Node& vehicle, Vec3 target, const Handling& handling);

/// A vehicle's front and rear wheels, which turn about their own z. A model may have none.
class Wheels {
public:
    void Find(Ref<Node> vehicle);
    /// Turns them for one frame: forwards at 1, backwards below 0.
    void Roll(float pace = 1) const;

private:
    Ref<Node> qianLunTrans;
    Ref<Node> houLunTrans;
};

}  // namespace fm
