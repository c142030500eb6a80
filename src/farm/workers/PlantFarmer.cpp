/*
 * Runs a plant worker as a small state machine. `curState` is what it does now and `curWorkType`
 * what it will do on arrival: `SetDestination` starts a walk, `Step` notices its end, `Arrive`
 * turns the work type into a state, and when the timer of that work runs out `WalkOn` starts the
 * next walk. State changes go through `SetFarmerState`, which keeps tools, effects, animator and
 * timer in step. `isWorking` keeps further customers from setting off another sowing.
 */
#include "farm/workers/PlantFarmer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/names/EffectName.h"
#include "foundation/util/GOUtil.h"

namespace fm {
namespace {

/// The farm whose straw flies when it is mown.
constexpr int kMowingEffectGridId = 0;

struct PlantClip {
    FarmerState state;
    bool walk, watering, weeding, mowing, lookAfter;
};

// A state without a row, such as `Feeding` or `None`, leaves the animator and the timer as they
// are.
constexpr PlantClip kClips[] = {
    {FarmerState::Idle, false, false, false, false, false},
    {FarmerState::Walking, true, false, false, false, false},
    {FarmerState::Watering, false, true, false, false, false},
    {FarmerState::Weeding, false, false, true, false, false},
    {FarmerState::Mowing, false, false, false, true, false},
    {FarmerState::LookAfter, false, false, false, false, true},
};

}  // namespace

void PlantFarmer::Describe(Schema& schema) {
    FarmerBase::Describe(schema);
    // The clips reach these methods by the strings, which must therefore match the names used in
    // the clips.
    schema.Method("ShowWeedingParticle", &PlantFarmer::ShowWeedingParticle);
    schema.Method("ShowMowingParticle", &PlantFarmer::ShowMowingParticle);
}

void PlantFarmer::Awake() {
    FarmerBase::Awake();
    // A plot without zone nodes gets no `SetFeedZone` call, so these zeros are what its worker
    // keeps.
    _feedCenter = {};
    _feedOffset = {};
    lookDirection = {};
}

void PlantFarmer::Init() {
    if (const Ref<Node> tool = wateringFarmTool()) {
        // Hidden directly, because `SetFarmerState` below returns at once if the state is already
        // `Idle`.
        tool->SetActive(false);
        if (!_wateringParticle) {
            // The water runs whenever the can is out.
            _wateringParticle = MakeEffect(EffectName::wateringParticle, tool);
            if (_wateringParticle) _wateringParticle->SetActive(true);
        }
    }
    if (!_weedingParticle) _weedingParticle = MakeEffect(EffectName::weedingParticle, node);
    if (!_mowingParticle) _mowingParticle = MakeEffect(EffectName::mowingParticle, node);
    FarmerBase::Init();
    SetFarmerState(FarmerState::Idle);
}

void PlantFarmer::SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId) {
    FarmerBase::SetDestination(target, workType, cropGirdId);
    // If it is walking already, this does nothing and only the target and the work type change.
    SetFarmerState(FarmerState::Walking);
}

void PlantFarmer::DoMowing() {
    // It mows where it stands rather than on the move.
    if (_agent) _agent->isStopped = true;
    // After one or two seconds `Step` walks it to another spot to mow on there, and so forth until
    // the harvest sends it home. With a feed zone it goes over to `LookAfter` instead.
    SetFarmerState(FarmerState::Mowing);
}

void PlantFarmer::SetWorking() {
    // On its way home the arrival decides.
    if (curWorkType == FarmerWorkType::GoToCropGrid || isWorking) return;
    // Set before `Sow`, so that a `SetWorking` call made during the sowing returns at the check
    // above.
    isWorking = true;
    SetFarmerState(HasFeedZone() ? FarmerState::LookAfter : FarmerState::Watering);
    Sow();
}

void PlantFarmer::SetIdle() {
    FarmerBase::SetIdle();
    SetFarmerState(FarmerState::Idle);
    // Were `GoToCropGrid` left here after an arrival without customers, `SetWorking` would turn
    // away the next customer's call.
    curWorkType = FarmerWorkType::None;
}

void PlantFarmer::Step() {
    switch (curState) {
        case FarmerState::Walking:
            // The limit is squared: 0.005 is a distance of about 0.07, half of `kRoamHalfSide`.
            if (CheckArrive(kArriveSqrDistance)) Arrive();
            break;
        // No timer here: it stays until an event or a change in the waiting list moves it on.
        case FarmerState::LookAfter: TurnTowards(lookDirection); break;
        case FarmerState::Watering:
        case FarmerState::Weeding:
            TurnTowards(lookDirection);
            timer -= Time::Delta();
            if (timer <= 0) {
                // An even choice between 0 and 1, which counts only without a feed zone, as
                // `WalkOn` overrides it otherwise.
                WalkOn(Random::Game().Range(0, 2) == 0 ? FarmerWorkType::Weeding : FarmerWorkType::Watering);
            }
            break;
        case FarmerState::Mowing:
            TurnTowards(lookDirection);
            timer -= Time::Delta();
            if (timer <= 0) WalkOn(FarmerWorkType::Mowing);
            break;
        default: break;
    }
}

void PlantFarmer::Arrive() {
    switch (curWorkType) {
        case FarmerWorkType::GoToCropGrid:
            // Asked on arrival, since the customers may have come or gone during the walk.
            if (!CustomerMgr::Instance().CheckFarmerWorking(_gridId)) {
                SetIdle();
                return;
            }
            SetFarmerState(HasFeedZone() ? FarmerState::LookAfter : FarmerState::Watering);
            // Marked working, so that the next customer to join does not sow the fresh crop over again.
            isWorking = true;
            Sow();
            break;
        case FarmerWorkType::Watering: SetFarmerState(FarmerState::Watering); break;
        case FarmerWorkType::Weeding: SetFarmerState(FarmerState::Weeding); break;
        case FarmerWorkType::Mowing: SetFarmerState(FarmerState::Mowing); break;
        case FarmerWorkType::LookAfter: SetFarmerState(FarmerState::LookAfter); break;
        default: break;
    }
}

void PlantFarmer::WalkOn(FarmerWorkType workWithoutZone) {
    SetDestination(RandomPoint(), HasFeedZone() ? FarmerWorkType::LookAfter : workWithoutZone, _cropGridId);
}

Vec3 PlantFarmer::RandomPoint() const {
    if (HasFeedZone()) return RandomPointInFeedZone();
    auto& random = Random::Game();
    // `kRoamHalfSide` is 0.14, so around x = 2 the spot lies between 1.86 and 2.14, likewise in z;
    // the height stays that of `originPos`.
    return originPos +
           Vec3{random.Range(-kRoamHalfSide, kRoamHalfSide), 0, random.Range(-kRoamHalfSide, kRoamHalfSide)};
}

void PlantFarmer::SetFarmerState(FarmerState state) {
    // Setting the same state again must not restart the timer or the effects.
    if (state == curState) return;
    curState = state;
    ShowTools(state);
    // A work's effect stops with the work.
    if (state != FarmerState::Weeding && _weedingParticle) _weedingParticle->SetActive(false);
    if (state != FarmerState::Mowing && _mowingParticle) _mowingParticle->SetActive(false);
    for (const PlantClip& clip : kClips) {
        if (clip.state != state) continue;
        if (_animator) {
            _animator->SetBool("walk", clip.walk);
            _animator->SetBool("watering", clip.watering);
            _animator->SetBool("weeding", clip.weeding);
            _animator->SetBool("mowing", clip.mowing);
            _animator->SetBool("lookAfter", clip.lookAfter);
        }
        // Drawn anew for each spell of work, even watering after watering, because the walk
        // between them changes the state.
        if (state != FarmerState::Idle && state != FarmerState::Walking) timer = RandomSeconds(1, 2);
    }
}

void PlantFarmer::ShowTools(FarmerState state) {
    if (const Ref<Node> tool = wateringFarmTool()) tool->SetActive(state == FarmerState::Watering);
    if (const Ref<Node> tool = mowingFarmTool()) tool->SetActive(state == FarmerState::Mowing);
}

Ref<Node> PlantFarmer::wateringFarmTool() {
    // Searched for until found, then kept; a model without the tool yields null, which the callers
    // check.
    if (!_wateringFarmTool) _wateringFarmTool = GOUtil::GetChildByName(node, "wateringFarmTool");
    return _wateringFarmTool;
}

Ref<Node> PlantFarmer::mowingFarmTool() {
    if (!_mowingFarmTool) _mowingFarmTool = GOUtil::GetChildByName(node, "mowingFarmTool");
    return _mowingFarmTool;
}

void PlantFarmer::ShowWeedingParticle() {
    Restart(_weedingParticle);
}

void PlantFarmer::ShowMowingParticle() {
    // The clip may call this on other farms too, where the effect exists but stays off.
    if (_gridId == kMowingEffectGridId) Restart(_mowingParticle);
}

}  // namespace fm
