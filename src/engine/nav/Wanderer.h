#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Animator;
class NavAgent;

/// Strolls to random points near where it started, resting at each. It walks with the node's `NavAgent`, which it adds
/// if there is none, and sets "walk" on the first animator at or below the node.
class Wanderer : public Component {
public:
    static void Describe(Schema& schema);

    /// How far it strays along x and along z.
    float range = 0.5f;
    /// The longest rest, in seconds.
    float rest = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetOff();
    void SetWalking(bool walking);

    Ref<NavAgent> agent_;
    Ref<Animator> animator_;
    Vec3 home_;
    float restLeft_ = 0;
    bool walking_ = false;
};

}  // namespace fm
