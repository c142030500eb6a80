#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "traffic/vehicles/Driving.h"

namespace fm {

/// Drives a vehicle down into the underground car park, where it waits unseen for its passengers, and up again.
class IPath : public Component {
public:
    enum class State { Down = 0, Up = 1 };

    /// `npcType` is the index of a bike's rider in `PathMgr::npcs`.
    void Enter(CarType carType, int npcType);
    /// Sends it up and frees its room. For when its last passenger is back; a second call does nothing.
    void Leave();

    State state = State::Down;
    CarType carType = CarType::car;
    int npcType = 0;

private:
    void OnUpdate() override;

    void SetOff(Ref<Node> start, const List<Ref<Node>>& road);
    void EnterComplete();
    void LeaveComplete();

    List<Ref<Node>> path;
    /// The node that it is heading for.
    int index = 0;
    Wheels wheels_;
};

}  // namespace fm
