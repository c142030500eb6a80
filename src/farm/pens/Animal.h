#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "farm/pens/AnimalState.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class Animator;
class NavAgent;

/// An animal that wanders its pen: it stands for 1 to 5 s, then walks to a random spot of its zone. A hen pecks while
/// it stands between the pen's sowing and harvest. One that only stands walks in place for a second instead.
class Animal : public Component {
public:
    static constexpr float kAgentRadius = 0.015f;
    static constexpr float kAgentSpeed = 0.2f;
    static constexpr float kAgentHeight = 0.08f;

    Ref<NavAgent> _agent;
    AnimalState _curState = AnimalState::None;
    /// The middle of its zone, and the zone's half-extents.
    Vec3 _patrolCenter{};
    Vec3 _patrolOffset{};
    Vec3 targetPos{};
    /// Seconds left in the present state.
    float timer = 0;
    AnimalType _animalType = AnimalType::None;
    /// The peck and the hop, made once and then paused and restarted.
    Tween tweener1;
    Tween tweener2;
    bool isFeeding = false;
    /// On the model's first child.
    Ref<Animator> _animator;
    bool _onlyStand = false;

    /// Also sets it standing.
    void SetPatrolZone(Vec3 center, Vec3 offset);
    /// Its kind: a cow does not hop as it walks, and only a chicken pecks.
    void SetAnimalType(AnimalType type) { _animalType = type; }
    /// One that only stands walks in place now and then, and never about its pen.
    void SetOnlyStand(bool onlyStand) { _onlyStand = onlyStand; }
    /// Whether a chicken pecks at its food while it stands.
    void ShowFeedingAnim(bool feeding) { isFeeding = feeding; }
    /// Walks to a point.
    void SetDestination(Vec3 target);
    /// A point of its patrol zone, drawn from the decoration's chance.
    Vec3 GetRandomTargetPos() const;
    /// Walks or stands, with that state's animation; the state it is in already does nothing.
    void SetAnimalState(AnimalState state);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartWalking();
    void StartStanding();
};

}  // namespace fm
