#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shop/vip/VipWork.h"

namespace fm {

class Animator;
class NavAgent;

/// The VIP visitor's ship. It sails to its target and, on the pier, says so once with `onShipArrive`; at its exit it
/// is gone. Arrival is judged on the ground plane, so its targets lie at height 0.
class Ship : public Component {
public:
    /// A factor of the base speed; the agent takes it on the ship's first frame.
    void SetMoveSpeed(float speed);
    void SetDestination(Vec3 target, ShipWorkType workType);

    ShipWorkType curWorkType() const { return _curWorkType; }

    Vec3 targetPos{};
    float moveSpeed = kBaseSpeed;

private:
    static constexpr float kBaseSpeed = 0.3f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetWalk(bool walking);

    Ref<NavAgent> _agent;
    ShipWorkType _curWorkType = ShipWorkType::None;
    /// A sign over the ship, made hidden; nothing shows it yet.
    Ref<Node> _effectTrans;
    /// May be absent.
    Ref<Animator> _animator;
};

}  // namespace fm
