#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shop/vip/VipWork.h"

namespace fm {

class Animator;
class NavAgent;

/// The VIP visitor. It walks from its ship to the trade point, waits there to be tapped, and walks back, where it is
/// gone. Arrival is judged on the ground plane, so its targets lie at height 0. Its template has the child "ClickBox",
/// and may have a sign, "vipSign", that shows while it waits.
class VipNpc : public Component {
public:
    /// Sets it idle.
    void Init();
    /// Finds its sign.
    void InitEffectTrans();

    /// Factors of the base walking speed and of its animation's pace.
    void SetMoveAndAnimSpeed(float moveFactor, float animFactor);
    void SetDestination(Vec3 target, VipNpcWorkType workType);
    void SetState(VipNpcState state);
    void ShowEffect(bool show);
    /// It can no longer be tapped.
    void RemoveClickEvent();
    /// A tap: opens the offer, unless the tutorial runs.
    void OnVipNpcClick();
    void DoDestroy();

    VipNpcState curState() const { return _curState; }
    VipNpcWorkType curWorkType() const { return _curWorkType; }

    Vec3 targetPos{};
    float moveSpeed = kBaseSpeed;
    float animSpeed = 1;

private:
    static constexpr float kBaseSpeed = 0.3f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnArrived();

    Ref<NavAgent> _agent;
    Ref<Animator> _animator;
    Ref<Node> _effectTrans;
    Ref<Node> _clickBox;
    VipNpcState _curState = VipNpcState::None;
    VipNpcWorkType _curWorkType = VipNpcWorkType::None;
};

}  // namespace fm
