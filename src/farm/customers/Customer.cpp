/*
 * Moves a visitor about, plays its animations and times its check-ins, drinks and pauses.
 * `_curState` says what the body is doing and `_curWorkType` why it is walking. SetDestination
 * sets both, OnUpdate runs the step for the state, and an arrival halts the customer before its
 * event goes out, so that a listener can send it on at once. State changes go through SetState,
 * which keeps animation, speed and vehicle in line; StepIslandExit is the exception. Since the
 * object is reused, DoDestroy has to clear what a visit leaves behind, and `visit_` lets delayed
 * steps notice that theirs is over.
 */
#include "farm/customers/Customer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/NodeName.h"
#include "foundation/util/GOUtil.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/builtin/ValueClass.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/paths/LeavePoint.h"

namespace fm {
namespace {

// Squared distances on the flat at which a walk counts as done.
constexpr float kArriveDistance = 0.003f;
constexpr float kBackAtVehicleDistance = 0.02f;
constexpr float kIslandPadDistance = 0.01f;
// Being squared, 0.3 is reached about 0.55 units from the target, well ahead of arrival, which at
// 0.003 means about 0.055 units.
constexpr float kFrownDistance = 0.3f;

constexpr Vec3 kBubbleOffset{0, 100, 0};
constexpr float kRidingLift = 0.02f;
constexpr float kTutorialSpeedFactor = 1.7f;
constexpr int kShortestIdle = 3;
constexpr int kLongestIdle = 9;
constexpr float kTurnToMachineSeconds = 0.3f;
constexpr float kTurnFactor = 6;

// The tutorial customer's remarks, and when they come.
constexpr const char* kInLineRemark = "1639";
constexpr const char* kCheckedInRemark = "1642";
constexpr float kInLineRemarkSeconds = 3;
constexpr float kCheckedInRemarkDelay = 4;

bool InPlay() {
    const auto game = GameManager::Current();
    // A scene without a GameManager counts as in play, so customers move there too.
    return !game || game->gameState() == GameState::Play;
}

constexpr float kCheckInMoneyScale = 1;

void PlayMoneyEffect(Vec3 position) {
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayMoney(position, kCheckInMoneyScale);
}

}  // namespace

void Customer::PlayAppearance() {
    EffectCtrl::Instance().ShowBianShenEffect(Ref<Component>(this));
}

float Customer::ExpressionChance() {
    return ValueClass::expression[0];
}

// The parts looked up here may be missing from a figure, so the code tests each before using it.
void Customer::OnCreate() {
    _agent = node->Get<NavAgent>();
    _animator = node->GetInChildren<Animator>(true);
    _meshTrans = GOUtil::GetChildByName(node, NodeName::meshGo);
    _cart = GOUtil::GetChildByName(node, NodeName::customerCart);
    _balanceCar = GOUtil::GetChildByName(node, NodeName::balanceCar);
    _curState = CustomerState::None;
    _curWorkType = CustomerWorkType::None;
    canShowBubble = true;
    if (_agent) _agent->turnRate = normalMoveRot;
}

void Customer::SetCustomerInfo(const CustomerInfo& info) {
    _customerInfo = info;
    Init();
    PlayAppearance();
}

void Customer::Init() {
    // SetState also updates the speed, but returns early if the customer is idle already. Calling
    // it here makes a new `_customerInfo` take effect in that case too.
    UpdateSpeed();
    if (_agent) _agent->turnRate = normalMoveRot;
    if (_animator) _animator->speed = _customerInfo.animSpeed;
    SetState(CustomerState::Idle);
}

void Customer::SetDestination(Vec3 target, CustomerWorkType workType, bool showCart, Vec3 lookAt) {
    targetPos = target;
    _curWorkType = workType;
    isShowCart = showCart;
    SetState(workType == CustomerWorkType::GoToBalanceGetOffPoint ? CustomerState::Drive : CustomerState::Walking);
    if (!_agent) _agent = node->Get<NavAgent>();
    if (!_animator) _animator = node->GetInChildren<Animator>(true);
    if (_agent) {
        // DoDestroy leaves the agent disabled and Halt leaves it stopped; both have to be undone
        // or the new walk would not start.
        _agent->SetEnabled(true);
        _agent->isStopped = false;
        _agent->SetDestination(target);
    }
    if (lookAt != Vec3{}) lookAtPoint = lookAt;
}

void Customer::Teleport(Vec3 position) {
    // The agent takes the node's new place when it comes back on.
    if (_agent) _agent->SetEnabled(false);
    node->SetPosition(position);
    if (_agent) _agent->SetEnabled(true);
}

void Customer::SetState(CustomerState state) {
    // Entering the current state again changes nothing: timers run on and triggers do not fire
    // twice. StepIdle has to work around this.
    if (_curState == state) return;
    _curState = state;
    const bool riding = state == CustomerState::Drive;
    if (_animator) _animator->SetBool("rideBike", riding);
    if (_meshTrans) _meshTrans->SetLocalPosition(riding ? Vec3{0, kRidingLift, 0} : Vec3{});
    // Must follow the assignment of `_curState`, which decides between riding and walking speed.
    UpdateSpeed();
    if (_agent) _agent->turnRate = riding ? balanceCarMoveRot : normalMoveRot;
    if (_balanceCar) _balanceCar->SetActive(riding);

    switch (state) {
        case CustomerState::Idle:
            if (_animator) _animator->SetBool("walk", false);
            timer = 0;
            actionTime = static_cast<float>(Random::Game().Range(kShortestIdle, kLongestIdle + 1));
            break;
        case CustomerState::Walking:
            // Zero means that no earlier position is known, so the first steering step only
            // records where the customer is.
            oldPos = {};
            if (_animator) _animator->SetBool("walk", true);
            break;
        case CustomerState::Stretch:
            if (_animator) _animator->SetTrigger("stretch");
            break;
        case CustomerState::Drink:
            if (_animator) _animator->SetTrigger("wave");
            timer = 0;
            actionTime = GameConst::drinkTime;
            break;
        case CustomerState::Drive:
            if (_animator) _animator->SetBool("walk", false);
            if (lookAtPoint != Vec3{})
                node->SetRotation(LookRotation(Flat(LookAtPointAtOwnHeight() - node->Position())));
            break;
        case CustomerState::CheckIn:
        case CustomerState::Trade:
            if (_animator) _animator->SetBool("walk", false);
            timer = 0;
            break;
        case CustomerState::GoToLeave:
        case CustomerState::None: break;
    }
}

// The speed is worked out at the moment of the call, so a customer already walking needs another
// call to feel a changed upgrade or `tradeSpeed`. With a kind of 1, an upgrade of 0.5 and a trade
// speed of 2, walking gives 0.3 * 1.5 * 2 = 0.9, and 1.53 for the tutorial's customer. Riding
// depends on the kind alone.
void Customer::UpdateSpeed() {
    if (!_agent) return;
    const float kind = _customerInfo.moveSpeed;
    if (_curState == CustomerState::Drive) {
        _agent->speed = balanceCarMoveSpd * kind;
        return;
    }
    float speed =
        normalMoveSpd * kind * (1 + Data::GetOtherUpgradeAdd(CardIndex::kWalkingSpeed)) * UIMainMenuPanel::tradeSpeed;
    if (isGuidePerson) speed *= kTutorialSpeedFactor;
    _agent->speed = speed;
}

// Two clocks run from here: `timer`, zeroed on entering the state, decides when the check-in ends,
// and `checkInTime` fills the ring over the customer's head.
void Customer::DoCheckIn(float seconds) {
    SetState(CustomerState::CheckIn);
    castTime = seconds;
    checkInTime = 0;
    if (const auto bubbles = BubbleMgr::Current()) {
        _timerUIView = bubbles->ShowTimerUI(node, kBubbleOffset);
        if (_timerUIView) {
            const auto sprites = SpriteMgr::Current();
            if (_timerUIView->fillImg && sprites && !sprites->vipState.empty()) {
                _timerUIView->fillImg->SetSprite(sprites->vipState[0]);
            }
            _timerUIView->node->SetActive(true);
        }
    }
    if (isGuidePerson) HideSpeech();
    // The approach to the gate may have used up the frown; this allows another at the farm's
    // queue.
    canShowBubble = true;
}

void Customer::ChannelEffect() {
    constexpr float kAlmostAtOnce = 0.1f;
    // StepCheckIn compares the time already spent with this, so a check-in 2 s into its 5 s
    // finishes at the next step.
    if (_curState == CustomerState::CheckIn) castTime = kAlmostAtOnce;
}

void Customer::DoTradeNew() {
    // The farm pays and takes it out of its line, then the controller sends it on.
    GameEvent::onTradeComplete.Raise(customerSceneId, checkFarm);
    // Lowered after the event, so its listeners do not yet see this customer as waiting again.
    isBeingServed = false;
    // A farm without a leave point still completes its sale; the buyer walks on from the counter.
    if (const auto leave = LeavePoint::leavePoint.Find(checkFarm)) Teleport(*leave);
    // The tutorial's customer smiles whatever the draw, and its special role ends here.
    if (Random::Decoration().Value() < ExpressionChance() || isGuidePerson) {
        ShowBubble(bubbleType::goodSmile);
        isGuidePerson = false;
    }
}

Ref<CustomerBubbleUI> Customer::ShowBubble(bubbleType type, const std::string& text) {
    const auto bubbles = BubbleMgr::Current();
    if (!bubbles) return nullptr;
    tempBB = bubbles->ShowBubble(type, node, kBubbleOffset, text);
    return tempBB;
}

void Customer::HideSpeech() {
    // Tests that the bubble is still over this customer and is speech, so neither somebody else's
    // bubble nor a mood gets closed.
    if (tempBB && tempBB->Follows(node) && tempBB->isSayText) tempBB->ShowSayTextHidden();
}

void Customer::AddSpeedClickDown() {
    // Nothing sets `isTrading`, so a tap on the farm does not hurry its customers.
    if (isTrading) timer += 1;
}

void Customer::After(float seconds, std::function<void()> step) {
    // The step remembers the visit it was asked for. Asked in visit 4, it is dropped once
    // DoDestroy has raised the count to 5, even if the same object is already serving a new
    // customer.
    const int visit = visit_;
    Timer::After(this, seconds, [this, visit, step = std::move(step)] {
        if (visit == visit_ && _curState != CustomerState::None) step();
    });
}

void Customer::OnUpdate() {
    // Handled before the play check, so a customer leaving an island gets off it even while the
    // game is not in play.
    if (_curState == CustomerState::GoToLeave) {
        StepIslandExit();
        return;
    }
    if (!InPlay()) return;
    switch (_curState) {
        case CustomerState::Walking:
        case CustomerState::Drive: StepWalk(); break;
        case CustomerState::Drink: StepDrink(); break;
        case CustomerState::Idle: StepIdle(); break;
        case CustomerState::CheckIn: StepCheckIn(); break;
        default: break;
    }
}

void Customer::StepIslandExit() {
    if (SqrDistanceToTarget() >= kIslandPadDistance) return;
    const auto hub = ObjMgr::Current();
    if (hub && hub->spaceEnter) Teleport(hub->spaceEnter->Position());
    if (hub) hub->PlayAudioLeave(checkFarm);
    // Written directly, so the walk animation, speed and `oldPos` stay as they are. It comes
    // before `action`, so a state chosen there is kept.
    _curState = CustomerState::Walking;
    if (action) action();
}

void Customer::StepWalk() {
    distance = SqrDistanceToTarget();
    const bool backAtVehicle =
        _curWorkType == CustomerWorkType::GoBackCar || _curWorkType == CustomerWorkType::WaitOverTime;
    // The frown is tested before the arrival and uses up this frame's branch. It also clears
    // `canShowBubble`, so the next frame can go on to Arrive even if the customer was already at
    // its target.
    if ((_curWorkType == CustomerWorkType::Patrol || _curWorkType == CustomerWorkType::GoToFarmCheckPoint) &&
        distance < kFrownDistance && canShowBubble) {
        FrownIfCrowded();
    } else if (backAtVehicle && distance < kBackAtVehicleDistance) {
        Halt();
        PlayAppearance();
        GameEvent::onBackToCar.Raise(customerSceneId);
        // A listener may have sent the customer elsewhere or ended its visit, so this frame does
        // no steering after the event. The same holds after Arrive.
        return;
    } else if (!backAtVehicle && distance < kArriveDistance) {
        Arrive();
        return;
    }
    SteerOnTheWayOut();
}

void Customer::FrownIfCrowded() {
    // Cleared whatever the outcome, so an approach gets one look at the queue and not a fresh draw
    // every frame.
    canShowBubble = false;
    bool crowded = false;
    if (_curWorkType == CustomerWorkType::Patrol) {
        crowded = !GateMgr::Instance().ChannelNotFull(channelIndex);
    } else {
        const auto farms = CustomerMgr::Instance().GetTradeGridIdsByGUID(customerSceneId);
        // The first farm on the customer's list is the one asked about. A missing or empty list
        // counts as not crowded.
        crowded = farms && !farms->empty() && !FarmGridMgr::Instance().GetFarmQueueNotFull(farms->front());
    }
    if (crowded && Random::Decoration().Value() < ExpressionChance()) ShowBubble(bubbleType::badFade);
}

void Customer::Arrive() {
    // Has to precede the events: a listener that calls SetDestination would otherwise have its new
    // walk stopped straight away.
    Halt();
    const int id = customerSceneId;
    switch (_curWorkType) {
        case CustomerWorkType::GoToCheckPoint: GameEvent::onArriveChannelPoint.Raise(id); break;
        case CustomerWorkType::GoToFarmCheckPoint:
            GameEvent::onArriveFarmCheckPoint.Raise(id);
            if (isGuidePerson) HideSpeech();
            break;
        case CustomerWorkType::GoToFarmGrid: ArriveInLine(); break;
        case CustomerWorkType::GoToExit: GameEvent::onArriveExit.Raise(id, isShowCart); break;
        case CustomerWorkType::Patrol: GameEvent::onArrivePatrol.Raise(id); break;
        case CustomerWorkType::GoToVending:
            if (lookAtPoint != Vec3{}) Tween::LookAt(node, LookAtPointAtOwnHeight(), kTurnToMachineSeconds);
            SetState(CustomerState::Drink);
            break;
        case CustomerWorkType::GoToBalanceStation:
            PlayAppearance();
            GameEvent::onArriveBalanceStation.Raise(id);
            break;
        case CustomerWorkType::GoToBalanceGetOffPoint: GameEvent::onArriveBalanceGetOffPoint.Raise(id); break;
        default: break;
    }
}

void Customer::ArriveInLine() {
    if (!isTrading) GameEvent::onArriveFarmEnterPoint.Raise(customerSceneId);
    if (!isGuidePerson) return;
    ShowBubble(bubbleType::sayText, kInLineRemark);
    // Kept for comparison: if another bubble has replaced the remark within the 3 s, that one is
    // left to run its own course.
    const Ref<CustomerBubbleUI> remark = tempBB;
    After(kInLineRemarkSeconds, [this, remark] {
        if (remark && remark == tempBB) HideSpeech();
    });
}

void Customer::SteerOnTheWayOut() {
    const bool pushing =
        _cart && (_curWorkType == CustomerWorkType::GoToExit || _curWorkType == CustomerWorkType::GoBackCar);
    // Steering by hand is for the ride to the get-off point and for walks out by a customer that
    // has a cart. Other walks leave the turning to the agent.
    if (_curWorkType != CustomerWorkType::GoToBalanceGetOffPoint && !pushing) return;
    if (_cart && isShowCart) {
        _cart->SetActive(true);
        if (_animator) _animator->SetBool("pushCart", true);
    }
    const Vec3 position = node->Position();
    // A customer that has not moved since the last frame has no heading to turn to.
    if (oldPos != Vec3{} && position != oldPos) {
        const Vec3 heading = Normalized(position - oldPos);
        // At 60 frames a second this closes about a tenth of the gap to the heading per frame, so
        // the turn is gradual.
        const Vec3 facing = Lerp(node->Forward(), heading, Time::Delta() * kTurnFactor);
        // Nearly opposite directions can cancel out to zero, and a zero vector gives no rotation.
        if (SqrLength(Flat(facing)) > 0) node->SetRotation(LookRotation(Flat(facing)));
    }
    oldPos = position;
}

void Customer::Halt() {
    SetState(CustomerState::Idle);
    if (_agent) _agent->isStopped = true;
}

void Customer::StepDrink() {
    timer += Time::Delta();
    if (timer < actionTime) return;
    // Set before the event, so listeners already see the drink as taken and the customer as idle.
    isDrinked = true;
    SetState(CustomerState::Idle);
    GameEvent::onDrinkingComplete.Raise(customerSceneId);
}

void Customer::StepIdle() {
    timer += Time::Delta();
    if (timer < actionTime) return;
    // Going from Idle to Idle would be ignored. The detour through Stretch fires its trigger and
    // lets Idle zero the timer and draw a new pause.
    SetState(CustomerState::Stretch);
    SetState(CustomerState::Idle);
}

void Customer::StepCheckIn() {
    // `tradeSpeed` shortens check-ins: at 2, one of 6 s takes 3 s. A check-in of 0 s skips the
    // division for the ring and ends at its first step.
    const float step = Time::Delta() * UIMainMenuPanel::tradeSpeed;
    timer += step;
    checkInTime += step;
    if (_timerUIView && _timerUIView->Follows(node) && castTime > 0)
        _timerUIView->UpdateProgress(checkInTime / castTime);
    if (timer < castTime) return;
    // The ring may have passed to another customer, so it is reset only while it still follows
    // this one.
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->ResetBubble();
    _timerUIView = nullptr;
    SetState(CustomerState::Idle);
    GameEvent::onCheckInFinish.Raise(customerSceneId);
    PlayMoneyEffect(node->Position());
    if (isGuidePerson) {
        After(kCheckedInRemarkDelay, [this] { ShowBubble(bubbleType::sayText, kCheckedInRemark); });
    }
}

float Customer::SqrDistanceToTarget() const {
    // Height is dropped, so a target above or below the ground can still be reached. An offset of
    // 0.03 by 0.04 gives 0.0025, which counts as arrived at 0.003.
    return SqrLength(Flat(targetPos) - Flat(node->Position()));
}

Vec3 Customer::LookAtPointAtOwnHeight() const {
    return {lookAtPoint.x, node->Position().y, lookAtPoint.z};
}

void Customer::HideBubbles() {
    if (tempBB && tempBB->Follows(node)) tempBB->SayNo();
    tempBB = nullptr;
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->ResetBubble();
    _timerUIView = nullptr;
}

void Customer::DoDestroy() {
    // Raised first, so steps that are still waiting belong to a finished visit from here on.
    ++visit_;
    // The bubbles are recognised by the node they follow, so they are released while this customer
    // still has its node.
    HideBubbles();
    castTime = 0;
    isTrading = false;
    _customerInfo = {};
    // Going through SetState also ends the ride: the animation flag falls, the mesh comes down and
    // the vehicle is hidden.
    SetState(CustomerState::None);
    _curWorkType = CustomerWorkType::None;
    isShowCart = false;
    isDrinked = false;
    isBeingServed = false;
    // Zero means no point to look at; a leftover one would turn the next visitor towards it.
    lookAtPoint = {};
    action = nullptr;
    _path = nullptr;
    checkFarm = -1;
    if (_agent) _agent->SetEnabled(false);
    canShowBubble = true;
    if (_cart) _cart->SetActive(false);
    if (_balanceCar) _balanceCar->SetActive(false);
    if (_animator) _animator->SetBool("pushCart", false);
    isGuidePerson = false;
    // Comes last, when the object is ready for reuse. A node that Despawn does not take back is
    // destroyed instead.
    if (!GOUtil::Despawn(node)) node->Destroy();
}

void Customer::GuideDestory() {
    // The figure is destroyed, not reused, so apart from ending the visit for waiting steps and
    // releasing its bubbles, nothing needs resetting.
    ++visit_;
    if (_cart) _cart->Destroy();
    if (_balanceCar) _balanceCar->Destroy();
    HideBubbles();
    node->Destroy();
}

}  // namespace fm
