/*
 * Moves the visitor with its NavAgent, checks in each update whether it has arrived, and then acts
 * on the errand given to SetDestination. At the trade point it shows the sign, raises
 * onVipNpcArrive and starts taking taps; back at the ship it raises onVipNpcExit and destroys its
 * own node.
 */
#include "shop/vip/VipNpc.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/util/EventUtil.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/vip/VipArrival.h"

namespace fm {
namespace {

constexpr const char* kWalkParameter = "walk";
constexpr const char* kClickBoxName = "ClickBox";
constexpr const char* kSignName = "vipSign";
constexpr float kTapVolume = 0.5f;

}  // namespace

void VipNpc::OnCreate() {
    _agent = node->GetOrAdd<NavAgent>();
    _animator = node->GetInChildren<Animator>();
    _clickBox = node->Descendant(kClickBoxName);
    InitEffectTrans();
    ShowEffect(false);
    // None differs from Idle, so the SetState call in Init passes the same-state check and really
    // clears the walk parameter.
    _curState = VipNpcState::None;
    _curWorkType = VipNpcWorkType::None;
    // Only the fields are set here; the agent and the animator get their speeds from
    // SetMoveAndAnimSpeed.
    moveSpeed = kBaseSpeed;
    animSpeed = 1;
    Init();
}

void VipNpc::Init() {
    SetState(VipNpcState::Idle);
}

void VipNpc::InitEffectTrans() {
    _effectTrans = node->Descendant(kSignName);
}

void VipNpc::SetMoveAndAnimSpeed(float moveFactor, float animFactor) {
    // The factor applies to the base speed, not the present one, so calls do not add up: 2 gives
    // 0.6, and 1 afterwards gives 0.3 again.
    moveSpeed = kBaseSpeed * moveFactor;
    animSpeed = animFactor;
    if (_agent) _agent->speed = moveSpeed;
    if (_animator) _animator->speed = animSpeed;
}

void VipNpc::SetState(VipNpcState state) {
    if (state == _curState) return;
    // Stored before the animator check, because OnUpdate needs the state even when there is no
    // animator.
    _curState = state;
    if (!_animator) return;
    if (state == VipNpcState::Walking) _animator->SetBool(kWalkParameter, true);
    if (state == VipNpcState::Idle || state == VipNpcState::Trade) _animator->SetBool(kWalkParameter, false);
}

void VipNpc::SetDestination(Vec3 target, VipNpcWorkType workType) {
    targetPos = target;
    _curWorkType = workType;
    SetState(VipNpcState::Walking);
    if (_agent) {
        // Arrival leaves the agent stopped, so the next trip has to release it first.
        _agent->isStopped = false;
        _agent->SetDestination(target);
    }
    if (workType == VipNpcWorkType::GoBackShip) {
        ShowEffect(false);
        RemoveClickEvent();
    }
}

void VipNpc::ShowEffect(bool show) {
    if (_effectTrans) _effectTrans->SetActive(show);
}

void VipNpc::RemoveClickEvent() {
    if (_clickBox) EventUtil::Instance().RemoveClickEvent(_clickBox);
}

void VipNpc::OnVipNpcClick() {
    if (!UIGuide::isGuide) GameEvent::onVipNpcClick.Raise();
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kTapVolume);
}

void VipNpc::DoDestroy() {
    RemoveClickEvent();
    node->Destroy();
}

void VipNpc::OnUpdate() {
    if (!VipArrival::IsPlaying() || _curState != VipNpcState::Walking) return;
    if (!VipArrival::HasArrived(*node, targetPos)) return;
    // State and agent are settled before OnArrived, so a listener that calls SetDestination from
    // there keeps its new Walking state and its released agent.
    SetState(VipNpcState::Idle);
    if (_agent) _agent->isStopped = true;
    OnArrived();
}

void VipNpc::OnArrived() {
    if (_curWorkType == VipNpcWorkType::GoBackShip) {
        GameEvent::onVipNpcExit.Raise();
        DoDestroy();
        return;
    }
    if (_curWorkType != VipNpcWorkType::GoToTradePoint) return;
    ShowEffect(true);
    GameEvent::onVipNpcArrive.Raise();
    if (_clickBox) EventUtil::Instance().AddTapEvent(_clickBox, {this, &VipNpc::OnVipNpcClick});
}

}  // namespace fm
