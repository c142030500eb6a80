#include "farm/workers/GrazeFarmer.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/names/EffectName.h"

namespace fm {
namespace {

/// Of the square of the pen's half-diagonal: how far a walk must go at least in a pen too small for the usual.
constexpr float kSmallPenRoamShare = 0.5f;

}  // namespace

void GrazeFarmer::Describe(Schema& schema) {
    FarmerBase::Describe(schema);
    schema.Method("ShowFeedingParticle", &GrazeFarmer::ShowFeedingParticle);
}

void GrazeFarmer::Init() {
    if (!_particleTrans) _particleTrans = MakeEffect(EffectName::feedingParticle, node);
    FarmerBase::Init();
    SetFarmerState(FarmerState::Idle);
}

void GrazeFarmer::SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId) {
    FarmerBase::SetDestination(target, workType, cropGirdId);
    SetFarmerState(FarmerState::Walking);
}

void GrazeFarmer::SetWorking() {
    if (isWorking) return;
    isWorking = true;
    SetFarmerState(FarmerState::Feeding);
    Sow();
}

void GrazeFarmer::SetIdle() {
    FarmerBase::SetIdle();
    SetFarmerState(FarmerState::Idle);
    curWorkType = FarmerWorkType::None;
}

void GrazeFarmer::Step() {
    switch (curState) {
        case FarmerState::Walking:
            if (CheckArrive(kArriveSqrDistance)) Arrive();
            return;
        case FarmerState::Feeding:
        case FarmerState::LookAfter: break;
        default: return;
    }
    TurnTowards(lookDirection);
    timer -= Time::Delta();
    if (timer > 0) return;
    // A point too near is drawn again on the next frame.
    const Vec3 point = RandomPointInFeedZone();
    if (SqrLength(point - node->Position()) > MinRoamSqrDistance()) {
        SetDestination(point, FarmerWorkType::Feeding, _cropGridId);
    }
}

float GrazeFarmer::MinRoamSqrDistance() const {
    // Pens are far smaller than the usual distance, and a worker that could never find a point far enough would stand
    // in one place for good.
    const float halfDiagonal = _feedOffset.x * _feedOffset.x + _feedOffset.z * _feedOffset.z;
    return std::min(kMinRoamSqrDistance, kSmallPenRoamShare * halfDiagonal);
}

void GrazeFarmer::Arrive() {
    switch (curWorkType) {
        case FarmerWorkType::Feeding:
            SetFarmerState(_gridId == kLookAfterGridId ? FarmerState::LookAfter : FarmerState::Feeding);
            break;
        case FarmerWorkType::GoToCropGrid:
            if (!CustomerMgr::Instance().CheckFarmerWorking(_gridId)) {
                SetIdle();
                return;
            }
            SetFarmerState(FarmerState::Feeding);
            // Marked working, so that the next customer to join does not sow the pen over again.
            isWorking = true;
            Sow();
            break;
        default: break;
    }
}

void GrazeFarmer::SetFarmerState(FarmerState state) {
    if (state == curState) return;
    curState = state;
    if (state != FarmerState::Feeding && _particleTrans) _particleTrans->SetActive(false);
    const bool known = state == FarmerState::Idle || state == FarmerState::Walking || state == FarmerState::Feeding ||
                       state == FarmerState::LookAfter;
    if (!known) return;
    if (_animator) {
        _animator->SetBool("walk", state == FarmerState::Walking);
        _animator->SetBool("feeding", state == FarmerState::Feeding);
        _animator->SetBool("lookAfter", state == FarmerState::LookAfter);
    }
    if (state == FarmerState::Feeding) timer = RandomSeconds(1, 2);
    if (state == FarmerState::LookAfter) timer = RandomSeconds(2, 3);
}

void GrazeFarmer::ShowFeedingParticle() {
    Restart(_particleTrans);
}

}  // namespace fm
