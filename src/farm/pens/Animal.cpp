/*
 * Drives one pen animal as a two-state loop on a single countdown. `SetPatrolZone` starts it
 * standing; `OnUpdate` runs `timer` down and then either sends the agent to a random point or, for
 * one that only stands, starts a walk on the spot. State changes go through `SetAnimalState`,
 * which calls `StartWalking` or `StartStanding` to swap animator, hop and peck. The kind and the
 * feeding flag are read at those changes, so a new value shows from the next one on.
 */
#include "farm/pens/Animal.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace fm {
namespace {

/// Squared, in the ground plane as in height.
constexpr float kArrivedSqr = 0.005f;
constexpr int kShortestStand = 1;
constexpr int kLongestStand = 5;
/// A standing animal walks in place this long.
constexpr float kInPlaceSeconds = 1;
constexpr float kHopScaleY = 1.2f;
constexpr float kHopSeconds = 0.15f;
constexpr float kPeckDegrees = 50;
constexpr float kPeckSeconds = 0.15f;
constexpr int kFewestPecks = 2;
constexpr int kMostPecks = 8;

// With no current game the animal moves as if in play.
bool IsPlaying() {
    const Ref<GameManager> game = GameManager::Current();
    return !game || game->gameState() == GameState::Play;
}

}  // namespace

void Animal::OnCreate() {
    _agent = node->GetOrAdd<NavAgent>();
    _agent->radius = kAgentRadius;
    _agent->speed = kAgentSpeed;
    _agent->height = kAgentHeight;
    // It turns itself, slowly, towards where it goes.
    _agent->turnRate = 0;
    // None, so that the first change to Idle is a real one and draws a standing time.
    _curState = AnimalState::None;
    _animalType = AnimalType::None;
    timer = 0;
    isFeeding = false;
    _onlyStand = false;
    const Ref<Node> model = node->ChildCount() > 0 ? node->Child(0) : nullptr;
    const Ref<Node> rig = model && model->ChildCount() > 0 ? model->Child(0) : nullptr;
    _animator = rig ? rig->Get<Animator>() : nullptr;
}

void Animal::SetPatrolZone(Vec3 center, Vec3 offset) {
    _patrolCenter = center;
    _patrolOffset = offset;
    SetAnimalState(AnimalState::Idle);
}

Vec3 Animal::GetRandomTargetPos() const {
    Random& random = Random::Decoration();
    return _patrolCenter +
           Vec3{random.Range(-_patrolOffset.x, _patrolOffset.x), 0, random.Range(-_patrolOffset.z, _patrolOffset.z)};
}

void Animal::SetDestination(Vec3 target) {
    targetPos = target;
    // During a walk this does nothing, so a new target redirects the agent without starting the
    // animation over.
    SetAnimalState(AnimalState::Walking);
    if (!_agent) return;
    _agent->isStopped = false;
    _agent->SetDestination(target);
}

void Animal::SetAnimalState(AnimalState state) {
    if (state == _curState) return;
    _curState = state;
    switch (state) {
        case AnimalState::Walking: StartWalking(); break;
        case AnimalState::Idle: StartStanding(); break;
        case AnimalState::None: break;
    }
}

void Animal::StartWalking() {
    if (_animator) _animator->SetEnabled(true);
    tweener1.Pause();
    // The hop is made on the first walk, when the kind is already known, and is reused from then
    // on.
    if (tweener2) {
        tweener2.Restart();
    } else if (_animalType != AnimalType::Cow) {
        tweener2 = Tween::ScaleY(node, kHopScaleY, kHopSeconds).SetYoyo().KeepWhenDone();
    }
    if (_onlyStand) timer = kInPlaceSeconds;
}

void Animal::StartStanding() {
    if (_animator) {
        _animator->SetEnabled(false);
        // Switched off in mid-clip, the animator would leave the model in whatever pose it had
        // reached.
        _animator->node->SetLocalScale(1);
        _animator->node->SetLocalPosition({});
        _animator->node->SetLocalEuler({});
    }
    Random& random = Random::Decoration();
    // The upper end of an integer range is excluded, hence the + 1: the draw gives 1, 2, 3, 4 or
    // 5.
    timer = static_cast<float>(random.Range(kShortestStand, kLongestStand + 1));
    if (tweener2) {
        tweener2.Pause();
        // Not left in mid-hop.
        const Vec3 scale = node->LocalScale();
        node->SetLocalScale({scale.x, 1, scale.z});
    }
    if (_animalType != AnimalType::Chicken || !isFeeding) return;
    // The number of pecks is drawn only once; later stands replay the same tween.
    if (tweener1) {
        tweener1.Restart();
        return;
    }
    int pecks = random.Range(kFewestPecks, kMostPecks + 1);
    // Back and forth, so that it ends upright.
    if (pecks % 2 == 1) --pecks;
    const Vec3 angles = node->LocalEuler();
    tweener1 = Tween::LocalRotate(node, angles + Vec3{kPeckDegrees, 0, 0}, kPeckSeconds).SetYoyo(pecks).KeepWhenDone();
}

void Animal::OnUpdate() {
    if (!IsPlaying()) return;
    const float dt = Time::Delta();
    if (_curState == AnimalState::Walking) {
        if (_onlyStand) {
            timer -= dt;
            if (timer <= 0) SetAnimalState(AnimalState::Idle);
        } else {
            const Vec3 way = targetPos - node->Position();
            // Compared squared, which saves a root: 0.005 is a distance of about 0.07.
            if (SqrLength(way) < kArrivedSqr) {
                if (_agent) _agent->isStopped = true;
                SetAnimalState(AnimalState::Idle);
            }
            const Vec3 flat = Flat(way);
            // Each frame closes a share `dt` of the remaining angle, 2% at 0.02 s. A zero vector
            // has no heading to turn to.
            if (SqrLength(flat) > 0) node->SetRotation(Slerp(node->Rotation(), LookRotation(flat), dt));
        }
    }
    if (_curState != AnimalState::Idle) return;
    timer -= dt;
    if (timer > 0) return;
    if (_onlyStand) {
        SetAnimalState(AnimalState::Walking);
    } else {
        SetDestination(GetRandomTargetPos());
    }
}

}  // namespace fm
