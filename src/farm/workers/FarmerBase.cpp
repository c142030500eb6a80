/*
 * Holds what the kinds of farm worker share: walking, arriving, turning, sowing and speeds.
 * `SetGridId` stores the worker's figures and applies its speeds through `Init`; `SetDestination`
 * then sends it off, and derived classes use `CheckArrive` and `TurnTowards` from their `Step`,
 * which runs only in play. Agent and animator speeds are always set together, by `SetSpeeds`, from
 * base values worked out anew, so a boost can be put on and taken off without drift.
 */
#include "farm/workers/FarmerBase.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "farm/bubbles/BubbleMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr float kTurnFactor = 4;

bool IsPlaying() {
    const Ref<GameManager> game = GameManager::Current();
    return !game || game->gameState() == GameState::Play;
}

}  // namespace

void FarmerBase::Describe(Schema& schema) {
    // Optional, so it may be null, which `DoDestroy` allows for.
    schema.OptionalField("effectSpeed", &FarmerBase::effectSpeed);
}

void FarmerBase::Awake() {
    _agent = node->Get<NavAgent>();
    _animator = node->Get<Animator>();
    curState = FarmerState::None;
    timer = 0;
    moveSpeed = kBaseMoveSpeed;
    _cropGridBase = nullptr;
}

void FarmerBase::Init() {
    SetSpeeds(BaseAgentSpeed(), BaseAnimatorSpeed());
}

void FarmerBase::SetGridId(int gridId, const FarmerInfo& info) {
    _gridId = gridId;
    // Stored before `Init`, which multiplies by these figures. `Init` also sets the plain speeds,
    // so `InitEffect` has to come later to have any effect.
    farmerInfo = info;
    Init();
}

void FarmerBase::DoDestroy() {
    if (_agent) _agent->isStopped = true;
    _agent = nullptr;
    _animator = nullptr;
    if (effectSpeed) effectSpeed->DestroyNow();
    // The worker is a component of this node, so nothing may touch its members after this.
    node->DestroyNow();
}

void FarmerBase::SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId) {
    // Other walks leave the home spot and plot as they were and ignore `cropGirdId`.
    if (workType == FarmerWorkType::GoToCropGrid) {
        originPos = target;
        _cropGridId = cropGirdId;
    }
    curWorkType = workType;
    targetPos = target;
    if (_agent) {
        // `CheckArrive` stops the agent, so each new walk has to release it.
        _agent->isStopped = false;
        _agent->SetDestination(target);
    }
}

void FarmerBase::SetLookDirection(Vec3 plotPos) {
    // Uses the current target, so call it after `SetDestination`: target (1, 0, 0) and plot (1, 0,
    // 2) give (0, 0, 2).
    lookDirection = plotPos - targetPos;
}

void FarmerBase::SetFeedZone(Vec3 centerPoint, Vec3 offsetPoint) {
    _feedCenter = centerPoint;
    // Centre (2, 0, 2) and corner (1.5, 0, 2.5) give 0.5 each way, whichever corner is passed.
    _feedOffset = {std::abs(offsetPoint.x - centerPoint.x), offsetPoint.y - centerPoint.y,
                   std::abs(offsetPoint.z - centerPoint.z)};
}

void FarmerBase::OnUpdate() {
    if (IsPlaying()) Step();
}

// Takes the squared distance: pass 0.01 for 0.1. Without an agent the distance alone decides.
bool FarmerBase::CheckArrive(float sqrArriveDistance) {
    // The agent stands on the floor, which may lie a little off the height of the point it was sent to, so its own
    // arrival counts as well.
    const bool arrived =
        SqrLength(node->Position() - targetPos) < sqrArriveDistance || (_agent && _agent->HasArrived());
    if (arrived && _agent) _agent->isStopped = true;
    return arrived;
}

void FarmerBase::TurnTowards(Vec3 direction) {
    const Vec3 flat = Flat(direction);
    // Standing right above or below the point leaves no heading, and a zero vector cannot be
    // normalized.
    if (flat == Vec3{}) return;
    // At 0.02 s a frame this closes 8% of the remaining angle, so the turn slows towards its end.
    node->SetRotation(Slerp(node->Rotation(), LookRotation(Normalized(flat)), kTurnFactor * Time::Delta()));
}

Vec3 FarmerBase::RandomPointInFeedZone() const {
    auto& random = Random::Game();
    return _feedCenter +
           Vec3{random.Range(-_feedOffset.x, _feedOffset.x), 0, random.Range(-_feedOffset.z, _feedOffset.z)};
}

float FarmerBase::RandomSeconds(int min, int max) {
    // The + 1 lets `max` itself be drawn: 1 and 3 give 1, 2 or 3.
    return static_cast<float>(Random::Game().Range(min, max + 1));
}

void FarmerBase::Sow() const {
    // The plot is the one from the last `GoToCropGrid` walk.
    GameEvent::onSow.Raise(_gridId, _cropGridId);
}

void FarmerBase::SetSpeeds(float agentSpeed, float animatorSpeed) {
    if (_agent) _agent->speed = agentSpeed;
    if (_animator) _animator->speed = animatorSpeed;
}

void FarmerBase::Restart(const Ref<Node>& effect) {
    if (!effect) return;
    // Switched off first, as an effect that is still on would otherwise not begin again.
    effect->SetActive(false);
    effect->SetActive(true);
}

Ref<Node> FarmerBase::MakeEffect(const char* name, Ref<Node> parent) {
    const Ref<Node> effect =
        GOUtil::CreateGO(PathUtil::GetEffectPrefabPath(name), parent, Vec3{}, glm::identity<Quat>(), false);
    // The result may be null, which `Restart` accepts.
    if (effect) effect->SetActive(false);
    return effect;
}

void FarmerBase::ShowBubble() {
    if (const auto bubbles = BubbleMgr::Current()) bubbles->ShowBubble(bubbleType::goodSmile, node, kBubbleOffset);
}

void FarmerBase::AnimEffect() {
    // From the base speeds, so that a second boost before the end of the first does not multiply again.
    defaultAgent = BaseAgentSpeed();
    defaultAnimator = BaseAnimatorSpeed();
    const float ratio = ValueClass::productionratio[0];
    // With a ratio of 2, a base of 0.45 becomes 0.9, and a second call gives 0.9 again, not 1.8.
    SetSpeeds(defaultAgent * ratio, defaultAnimator * ratio);
}

// Relies on the speeds that `AnimEffect` stored; before any boost both fields hold 1, not the
// worker's own speeds.
void FarmerBase::AnimEffectEnd() {
    SetSpeeds(defaultAgent, defaultAnimator);
}

void FarmerBase::InitEffect() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->isStockSpeed) AnimEffect();
}

}  // namespace fm
