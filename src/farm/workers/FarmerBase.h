#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "farm/workers/FarmerInfo.h"
#include "farm/workers/FarmerState.h"

namespace fm {

class Animator;
class CropGridBase;
class NavAgent;

/// A farm worker: it walks to its plot, sows it while customers wait at the farm, and keeps busy about it until the
/// harvest sends it back. The plant and pen workers fill in what it does on arrival and while at work.
///
/// It acts only while the game plays. `SetGridId` and `SetCropGrid` come from its creation; the controller steers it
/// with `SetDestination`, `SetWorking`, `SetIdle` and `DoMowing`.
class FarmerBase : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kBaseMoveSpeed = 0.3f;
    /// Screen offset of a worker's bubble, in canvas units.
    static constexpr Vec3 kBubbleOffset{30, 150, 0};

    FarmerInfo farmerInfo;
    FarmerState curState = FarmerState::None;
    FarmerWorkType curWorkType = FarmerWorkType::GoToCropGrid;
    Vec3 targetPos{};
    /// Where its last walk to its plot ended: its home spot.
    Vec3 originPos{};
    /// Seconds left of what it is doing.
    float timer = 0;
    float moveSpeed = kBaseMoveSpeed;
    /// An effect that the template may carry; it goes with the worker.
    Ref<Node> effectSpeed;
    bool isWorking = false;
    /// The speeds without the production boost.
    float defaultAgent = 1;
    float defaultAnimator = 1;

    /// Takes up its kind's walking and animation speeds.
    virtual void Init();
    /// Stops it and removes it from the scene at once.
    virtual void DoDestroy();
    /// With `GoToCropGrid`, the target becomes its home at plot `cropGirdId`.
    virtual void SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId);
    /// A crop of its plot has ripened; only a plant worker mows.
    virtual void DoMowing() {}
    /// It faces from its target towards the plot while it works there.
    virtual void SetLookDirection(Vec3 plotPos);
    /// `offsetPoint` is a corner of the zone, which is kept as the zone's half-extents.
    virtual void SetFeedZone(Vec3 centerPoint, Vec3 offsetPoint);
    /// Customers are waiting: sow and work.
    virtual void SetWorking() { isWorking = true; }
    /// Nobody waits: stand.
    virtual void SetIdle() { isWorking = false; }

    /// Puts it to work at a farm as that kind.
    void SetGridId(int gridId, const FarmerInfo& info);
    /// The plot that it tends, and the ids of its farm, kind and plot.
    void SetCropGrid(Ref<CropGridBase> cropGrid) { _cropGridBase = cropGrid; }
    Ref<CropGridBase> cropGridBase() const { return _cropGridBase; }
    int GetFarmerId() const { return farmerInfo.farmerId; }
    int gridId() const { return _gridId; }
    int cropGridId() const { return _cropGridId; }

    /// A smile over its head.
    void ShowBubble();
    /// The production boost begins or ends for it.
    void AnimEffect();
    void AnimEffectEnd();
    /// A worker that appears during the boost starts boosted.
    void InitEffect();
    /// Empty; the boost is shown through `AnimEffect`.
    virtual void ShowEffect() {}
    virtual void HiddenEffect() {}

protected:
    void OnCreate() override { Awake(); }
    void OnUpdate() override;

    virtual void Awake();
    /// Each frame of play.
    virtual void Step() {}

    /// Stops the agent once it is there.
    bool CheckArrive(float sqrArriveDistance);
    /// Turns a little towards `direction` on the flat, unless it is zero.
    void TurnTowards(Vec3 direction);
    bool HasFeedZone() const { return _feedOffset != Vec3{} && _feedCenter != Vec3{}; }
    /// A point of the feed zone, at its centre's height.
    Vec3 RandomPointInFeedZone() const;
    /// A whole number of seconds from `min` to `max`.
    static float RandomSeconds(int min, int max);
    /// Tells `CropCtrl` to sow its plot.
    void Sow() const;
    /// The walking and animation speed without any boost.
    float BaseAgentSpeed() const { return moveSpeed * farmerInfo.moveSpeed; }
    float BaseAnimatorSpeed() const { return farmerInfo.animSpeed; }
    void SetSpeeds(float agentSpeed, float animatorSpeed);
    /// A clip's effect starts over.
    static void Restart(const Ref<Node>& effect);
    /// One of the work effects, made under `parent`, hidden.
    static Ref<Node> MakeEffect(const char* name, Ref<Node> parent);

    Ref<NavAgent> _agent;
    Ref<Animator> _animator;
    int _cropGridId = 0;
    int _gridId = 0;
    Ref<CropGridBase> _cropGridBase;

    Vec3 _feedCenter{};
    Vec3 _feedOffset{};
    Vec3 lookDirection{};
};

}  // namespace fm
