#include "farm/customers/Customer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "foundation/GameEvent.h"
#include "foundation/names/NodeName.h"
#include "foundation/util/GOUtil.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/builtin/ValueClass.h"
#include "traffic/paths/LeavePoint.h"

namespace fm {
namespace {

constexpr Vec3 kBubbleOffset{0, 100, 0};
constexpr float kRidingLift = 0.02f;
constexpr float kTutorialSpeedFactor = 1.7f;
constexpr int kShortestIdle = 3;
constexpr int kLongestIdle = 9;

}  // namespace

void Customer::PlayAppearance() {
    EffectCtrl::Instance().ShowBianShenEffect(Ref<Component>(this));
}

float Customer::ExpressionChance() {
    return ValueClass::expression[0];
}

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
    if (_curState == state) return;
    _curState = state;
    const bool riding = state == CustomerState::Drive;
    if (_animator) _animator->SetBool("rideBike", riding);
    if (_meshTrans) _meshTrans->SetLocalPosition(riding ? Vec3{0, kRidingLift, 0} : Vec3{});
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
    canShowBubble = true;
}

void Customer::ChannelEffect() {
    constexpr float kAlmostAtOnce = 0.1f;
    if (_curState == CustomerState::CheckIn) castTime = kAlmostAtOnce;
}

void Customer::DoTradeNew() {
    // The farm pays and takes it out of its line, then the controller sends it on.
    GameEvent::onTradeComplete.Raise(customerSceneId, checkFarm);
    isBeingServed = false;
    // A farm without a leave point still completes its sale; the buyer walks on from the counter.
    if (const auto leave = LeavePoint::leavePoint.Find(checkFarm)) Teleport(*leave);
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
    if (tempBB && tempBB->Follows(node) && tempBB->isSayText) tempBB->ShowSayTextHidden();
}

void Customer::AddSpeedClickDown() {
    // Nothing sets `isTrading`, so a tap on the farm does not hurry its customers.
    if (isTrading) timer += 1;
}

void Customer::After(float seconds, std::function<void()> step) {
    const int visit = visit_;
    Timer::After(this, seconds, [this, visit, step = std::move(step)] {
        if (visit == visit_ && _curState != CustomerState::None) step();
    });
}

void Customer::HideBubbles() {
    if (tempBB && tempBB->Follows(node)) tempBB->SayNo();
    tempBB = nullptr;
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->ResetBubble();
    _timerUIView = nullptr;
}

void Customer::DoDestroy() {
    ++visit_;
    HideBubbles();
    castTime = 0;
    isTrading = false;
    _customerInfo = {};
    SetState(CustomerState::None);
    _curWorkType = CustomerWorkType::None;
    isShowCart = false;
    isDrinked = false;
    isBeingServed = false;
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
    if (!GOUtil::Despawn(node)) node->Destroy();
}

void Customer::GuideDestory() {
    ++visit_;
    if (_cart) _cart->Destroy();
    if (_balanceCar) _balanceCar->Destroy();
    HideBubbles();
    node->Destroy();
}

}  // namespace fm
