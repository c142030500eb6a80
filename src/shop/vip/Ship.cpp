/*
 * Moves the ship with the navigation agent and turns its arrival into an event or its removal.
 * `SetDestination` sets the target and the kind of trip together, and `OnUpdate` checks them while
 * the game is being played. An entering ship raises `onShipArrive`; an exiting one is destroyed
 * without it.
 */
#include "shop/vip/Ship.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "foundation/names/EffectName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "shop/vip/VipArrival.h"

namespace fm {
namespace {

constexpr const char* kWalkParameter = "walk";

}  // namespace

void Ship::OnCreate() {
    _agent = node->GetOrAdd<NavAgent>();
    _animator = node->GetInChildren<Animator>();
}

void Ship::OnStart() {
    if (_agent) _agent->speed = moveSpeed;
    _effectTrans = GOUtil::CreateGO(PathUtil::GetEffectPrefabPath(EffectName::paiziEffect), node, false);
    if (_effectTrans) _effectTrans->SetActive(false);
}

void Ship::SetMoveSpeed(float speed) {
    moveSpeed = kBaseSpeed * speed;
}

void Ship::SetDestination(Vec3 target, ShipWorkType workType) {
    targetPos = target;
    _curWorkType = workType;
    if (_agent) {
        // An earlier arrival stopped the agent, so it has to be released before the next trip.
        _agent->isStopped = false;
        _agent->SetDestination(target);
    }
    SetWalk(true);
}

void Ship::SetWalk(bool walking) {
    if (_animator) _animator->SetBool(kWalkParameter, walking);
}

void Ship::OnUpdate() {
    if (!VipArrival::IsPlaying()) return;
    if ((_curWorkType == ShipWorkType::Enter || _curWorkType == ShipWorkType::Exit) &&
        VipArrival::HasArrived(*node, targetPos)) {
        if (_agent) _agent->isStopped = true;
        if (_curWorkType == ShipWorkType::Exit) {
            _curWorkType = ShipWorkType::None;
            node->Destroy();
            return;
        }
        _curWorkType = ShipWorkType::Arrive;
    }
    if (_curWorkType == ShipWorkType::Arrive) {
        // Cleared before the event is raised, so it goes out once and a trip set by a listener
        // isn't overwritten. An arrival found just above is reported in the same frame.
        _curWorkType = ShipWorkType::None;
        GameEvent::onShipArrive.Raise();
        SetWalk(false);
    }
}

}  // namespace fm
