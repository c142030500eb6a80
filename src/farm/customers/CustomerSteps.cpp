// A customer's steps, frame by frame: walking, arriving, drinking, idling and checking in.

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/util/GOUtil.h"
#include "scene/effects/EffectMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/GameManager.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

// Squared distances on the flat at which a walk counts as done.
constexpr float kArriveDistance = 0.003f;
// Squared, as are the others here: 0.02 is about 0.14 units from the vehicle, a looser fit than
// the 0.055 or so that 0.003 allows elsewhere.
constexpr float kBackAtVehicleDistance = 0.02f;
constexpr float kIslandPadDistance = 0.01f;
// Ends no walk. It is about 0.55 units, ten times the ordinary arrival distance, so the customer
// judges the crowd while it is still coming up.
constexpr float kFrownDistance = 0.3f;

constexpr float kTurnToMachineSeconds = 0.3f;
constexpr float kTurnFactor = 6;

// The tutorial customer's remarks, and when they come.
constexpr const char* kInLineRemark = "1639";
constexpr const char* kCheckedInRemark = "1642";
constexpr float kInLineRemarkSeconds = 3;
constexpr float kCheckedInRemarkDelay = 4;

// A scene without a game manager counts as in play, so customers move there too.
bool InPlay() {
    const auto game = GameManager::Current();
    return !game || game->gameState() == GameState::Play;
}

constexpr float kCheckInMoneyScale = 1;

void PlayMoneyEffect(Vec3 position) {
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayMoney(position, kCheckInMoneyScale);
}

}  // namespace

// The island exit is stepped before the check for play, so a customer already leaving an island
// farm gets off it even while the game is in another state. States not named in the switch need no
// work per frame here.
void Customer::OnUpdate() {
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
    // Set before the action runs, so that a state chosen by the action is the one that stays.
    _curState = CustomerState::Walking;
    if (action) action();
}

// Does at most one thing besides steering in a frame. The frown is tried first and clears its
// flag, so a customer that is already within arrival distance, say at 0.002 with the flag still
// set, frowns in this frame and arrives in the next at the earliest.
void Customer::StepWalk() {
    distance = SqrDistanceToTarget();
    const bool backAtVehicle =
        _curWorkType == CustomerWorkType::GoBackCar || _curWorkType == CustomerWorkType::WaitOverTime;
    if ((_curWorkType == CustomerWorkType::Patrol || _curWorkType == CustomerWorkType::GoToFarmCheckPoint) &&
        distance < kFrownDistance && canShowBubble) {
        FrownIfCrowded();
    } else if (backAtVehicle && distance < kBackAtVehicleDistance) {
        // Halting comes before the event, because a handler may send the customer on at once and a
        // later halt would cancel that walk. The return keeps a finished walk from being steered
        // as well.
        Halt();
        PlayAppearance();
        GameEvent::onBackToCar.Raise(customerSceneId);
        return;
    } else if (!backAtVehicle && distance < kArriveDistance) {
        Arrive();
        return;
    }
    SteerOnTheWayOut();
}

// Looks once for each time the flag is set: it is cleared before the outcome is known, so neither
// a free place nor a failed draw leads to a second try. The random number is drawn only when the
// place is crowded.
void Customer::FrownIfCrowded() {
    canShowBubble = false;
    bool crowded = false;
    if (_curWorkType == CustomerWorkType::Patrol) {
        crowded = !GateMgr::Instance().ChannelNotFull(channelIndex);
    } else {
        const auto farms = CustomerMgr::Instance().GetTradeGridIdsByGUID(customerSceneId);
        crowded = farms && !farms->empty() && !FarmGridMgr::Instance().GetFarmQueueNotFull(farms->front());
    }
    if (crowded && Random::Decoration().Value() < ExpressionChance()) ShowBubble(bubbleType::badFade);
}

// Idles the customer first and then reports by id; whoever listens decides what it does next.
void Customer::Arrive() {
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
            // A zero look-at point means none was given, and the customer keeps its facing.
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

// A customer that is already trading does not report its arrival again when it reaches a place in
// the line.
void Customer::ArriveInLine() {
    if (!isTrading) GameEvent::onArriveFarmEnterPoint.Raise(customerSceneId);
    if (!isGuidePerson) return;
    ShowBubble(bubbleType::sayText, kInLineRemark);
    // Remembered so that the timer hides this remark only; if another bubble has replaced it by
    // then, that one stays.
    const Ref<CustomerBubbleUI> remark = tempBB;
    After(kInLineRemarkSeconds, [this, remark] {
        if (remark && remark == tempBB) HideSpeech();
    });
}

void Customer::SteerOnTheWayOut() {
    const bool pushing =
        _cart && (_curWorkType == CustomerWorkType::GoToExit || _curWorkType == CustomerWorkType::GoBackCar);
    if (_curWorkType != CustomerWorkType::GoToBalanceGetOffPoint && !pushing) return;
    if (_cart && isShowCart) {
        _cart->SetActive(true);
        if (_animator) _animator->SetBool("pushCart", true);
    }
    const Vec3 position = node->Position();
    // A zero oldPos means no earlier position is known, so the first frame only records one.
    // Without movement there is no heading to normalize.
    if (oldPos != Vec3{} && position != oldPos) {
        const Vec3 heading = Normalized(position - oldPos);
        // Turns by a share of the difference: at 0.02 seconds a frame, 0.02 * 6 = 0.12 of the way.
        const Vec3 facing = Lerp(node->Forward(), heading, Time::Delta() * kTurnFactor);
        // Facing and heading can cancel out when they are opposed, and a zero vector gives no
        // rotation.
        if (SqrLength(Flat(facing)) > 0) node->SetRotation(LookRotation(Flat(facing)));
    }
    oldPos = position;
}

void Customer::Halt() {
    SetState(CustomerState::Idle);
    if (_agent) _agent->isStopped = true;
}

// Uses the same timer and actionTime as idling. The drink is marked as done before the event, so
// handlers already see it.
void Customer::StepDrink() {
    timer += Time::Delta();
    if (timer < actionTime) return;
    isDrinked = true;
    SetState(CustomerState::Idle);
    GameEvent::onDrinkingComplete.Raise(customerSceneId);
}

void Customer::StepIdle() {
    timer += Time::Delta();
    if (timer < actionTime) return;
    SetState(CustomerState::Stretch);
    SetState(CustomerState::Idle);
}

void Customer::StepCheckIn() {
    // The trade speed scales the clock, not the goal: at speed 2, a castTime of 3 is over in 1.5
    // seconds.
    const float step = Time::Delta() * UIMainMenuPanel::tradeSpeed;
    timer += step;
    checkInTime += step;
    // The view may by now follow someone else, and then this customer must neither move its bar
    // nor reset it. A castTime of 0 would divide by zero; such a check-in simply ends in its first
    // step.
    if (_timerUIView && _timerUIView->Follows(node) && castTime > 0)
        _timerUIView->UpdateProgress(checkInTime / castTime);
    if (timer < castTime) return;
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->ResetBubble();
    _timerUIView = nullptr;
    // Idle before the event, so that a walk started by a handler is not overwritten.
    SetState(CustomerState::Idle);
    GameEvent::onCheckInFinish.Raise(customerSceneId);
    PlayMoneyEffect(node->Position());
    if (isGuidePerson) {
        After(kCheckedInRemarkDelay, [this] { ShowBubble(bubbleType::sayText, kCheckedInRemark); });
    }
}

float Customer::SqrDistanceToTarget() const {
    return SqrLength(Flat(targetPos) - Flat(node->Position()));
}

Vec3 Customer::LookAtPointAtOwnHeight() const {
    return {lookAtPoint.x, node->Position().y, lookAtPoint.z};
}

}  // namespace fm
