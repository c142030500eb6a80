#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/reactive/Delegate.h"
#include "engine/scene/Component.h"
#include "farm/bubbles/BubbleType.h"
#include "farm/customers/CustomerInfo.h"
#include "farm/customers/CustomerState.h"

namespace fm {

class Animator;
class CustomerBubbleUI;
class IPath;
class NavAgent;
class TimerUIView;

/// A visitor on the map. It walks where it is sent and announces its arrivals through `GameEvent`; where to go next is
/// always the controller's choice.
///
/// Customers are pooled, so a `Ref` to one may outlast its visit. What waits for a customer uses `After`, or keeps the
/// id and asks `CustomerMgr`.
class Customer : public Component {
public:
    static constexpr float normalMoveSpd = 0.3f;
    static constexpr float balanceCarMoveSpd = 0.6f;
    static constexpr float normalMoveRot = 120;
    static constexpr float balanceCarMoveRot = 360;

    /// The id that every event about it carries.
    int customerSceneId = 0;
    CustomerState _curState = CustomerState::None;
    CustomerWorkType _curWorkType = CustomerWorkType::None;
    int channelIndex = 0;
    /// The id of the farm whose line it joined last, or -1.
    int checkFarm = -1;
    /// The underground vehicle that brought it, or null.
    Ref<IPath> _path;
    /// Runs when it has come back from an island farm.
    Action action;
    bool isDrinked = false;
    /// The one whom the tutorial follows.
    bool isGuidePerson = false;
    /// Its next approach to a full queue may show a frown.
    bool canShowBubble = true;
    /// From the harvest that picks it until its sale, during which it does not count as waiting.
    bool isBeingServed = false;
    /// The last bubble that it showed, which may have gone on to somebody else since.
    Ref<CustomerBubbleUI> tempBB;

    /// Begins a visit as that kind, with a puff.
    void SetCustomerInfo(const CustomerInfo& info);
    void Init();
    /// The cart shows only on the way out. A `lookAt` of zero keeps the earlier one.
    void SetDestination(Vec3 target, CustomerWorkType workType, bool showCart, Vec3 lookAt = {});
    /// Puts it there at once. It keeps its destination.
    void Teleport(Vec3 position);
    void SetState(CustomerState state);
    void UpdateSpeed();

    void DoCheckIn(float seconds);
    /// Cuts a running check-in short.
    void ChannelEffect();
    /// Completes the purchase, now that the produce has landed.
    void DoTradeNew();

    /// `text` is a text id, for `sayText`.
    Ref<CustomerBubbleUI> ShowBubble(bubbleType type, const std::string& text = "");
    /// Ends the speech text over it, if there is one.
    void HideSpeech();

    void AddSpeedClickDown();
    void AddSpeedClickUp() {}

    /// Runs `step` later, unless this visit has ended by then.
    void After(float seconds, std::function<void()> step);

    /// Ends the visit and goes back to the pool.
    void DoDestroy();
    /// Destroys a figure that is in no register, with its bubble.
    void GuideDestory();

    Ref<Animator> animator() const { return _animator; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StepIslandExit();
    void StepWalk();
    void StepDrink();
    void StepIdle();
    void StepCheckIn();

    void FrownIfCrowded();
    void Arrive();
    void ArriveInLine();
    void SteerOnTheWayOut();
    void Halt();
    void HideBubbles();
    float SqrDistanceToTarget() const;
    Vec3 LookAtPointAtOwnHeight() const;
    /// The puff in which it appears and goes.
    void PlayAppearance();
    /// A mood is only seen, so it draws from the decoration's chance and leaves the game's course alone.
    static float ExpressionChance();

    Ref<NavAgent> _agent;
    Ref<Animator> _animator;
    Ref<Node> _meshTrans;
    Ref<Node> _cart;
    Ref<Node> _balanceCar;
    Ref<TimerUIView> _timerUIView;
    CustomerInfo _customerInfo;

    Vec3 targetPos;
    Vec3 oldPos;
    Vec3 lookAtPoint;
    /// Squared and on the flat, to the target.
    float distance = 0;
    float timer = 0;
    float actionTime = 0;
    float castTime = 0;
    float checkInTime = 0;
    bool isTrading = false;
    bool isShowCart = false;
    /// Counts the visits that have ended.
    int visit_ = 0;
};

}  // namespace fm
