/*
 * Moves a vehicle along its road and through the manoeuvres at either end, as a state machine
 * stepped by OnUpdate. The setters store a road with its first state; Drive then heads for one
 * point after another and, at the end, passes on to GlideIn at a place, Grumble after a patrol, or
 * DoDestroy when leaving. A vehicle quitting its place goes through BackOut before Drive takes
 * over. Tweens carry some steps on between updates, and events announce the arrival at a place or
 * the end of a patrol.
 */
#include "traffic/vehicles/Car.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pool.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/BubbleType.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "foundation/GameEvent.h"

namespace fm {
namespace {

constexpr Vec3 kBubbleOffset{0, 100, 0};
/// The first driver's remark.
constexpr const char* kGuideTextId = "1640";
constexpr float kNudge = 0.1f;
constexpr float kNudgeSeconds = 0.5f;
/// Between the nudge and driving off.
constexpr float kPartrolStopTime = 0.4f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kGearChangeSeconds = 0.8f;
/// A vehicle backing out has turned once its forward is within this many degrees of the way out.
constexpr float kTurnedDegrees = 2;
constexpr const char* kPoolName = "Game";

Ref<CustomerBubbleUI> ShowBubble(bubbleType type, Ref<Node> person, Vec3 offset, const std::string& text) {
    const Ref<BubbleMgr> bubbles = BubbleMgr::Current();
    return bubbles ? bubbles->ShowBubble(type, person, offset, text) : nullptr;
}

void HideSayText(Ref<CustomerBubbleUI> bubble, Ref<Node> vehicle) {
    // The bubble may have gone back to its pool and be somebody else's by now.
    if (bubble && bubble->Follows(vehicle) && bubble->isSayText) bubble->ShowSayTextHidden();
}

}  // namespace

void Car::InitCar(const CarInfo& info) {
    // Only the address is kept, so the info must outlive its use here, until DoDestroy clears the
    // pointer.
    carInfo = &info;
    handling_ = Handling::Of(info.carType);
    wheels_.Find(node);
}

void Car::SetDestination(Road road, int id, bool isEnterPark) {
    // A road out starts at index 1, because point 0 is where the vehicle already stands. An empty
    // road changes nothing, not even the place's id.
    const bool ok = isEnterPark ? Follow(std::move(road), CarState::Navigating, false, 0)
                                : Follow(std::move(road), CarState::Out, true, 1);
    if (ok) spaceId = id;
}

void Car::SetPartrol(Road road) {
    Follow(std::move(road), CarState::Partrol, false, 0);
}

void Car::SetLeave(Road road) {
    if (road.empty()) {
        Log::Error("路点寻路 路点集合为空！！！");
        return;
    }
    Follow(std::move(road), CarState::Navigating, true, 0);
}

bool Car::Follow(Road road, CarState driving, bool leaving, int startIdx) {
    if (road.empty()) {
        Log::Message("路点寻路 路点集合为空！！！");
        return false;
    }
    wps = std::move(road);
    state = driving;
    isLeave = leaving;
    idx = startIdx;
    return true;
}

void Car::OnChangeParkingLot() {
    if (isLeave) {
        DoDestroy();
        return;
    }
    // A parked vehicle stays as it is. In the remaining states it stops and unloads on the spot,
    // without reaching its place.
    if (state == CarState::Arrive) return;
    StopManoeuvre();
    Unload();
}

void Car::DoDestroy() {
    // The tweens go first: they act on this node, which may return to the pool and be handed out
    // again.
    StopManoeuvre();
    carInfo = nullptr;
    wps.clear();
    isLeave = false;
    state = CarState::None;
    guideCar = false;
    ShowRideCustomer(false);
    const Ref<Pool> pool = Pool::Find(kPoolName);
    if (!pool || !pool->Despawn(node)) node->Destroy();
}

void Car::SetRideCustomer(Ref<Node> rider) {
    rideCustomer = rider;
    rideCustomerAnimtor = rider ? rider->GetInChildren<Animator>(true) : nullptr;
    rideCustomerAgent = rider ? rider->GetInChildren<NavAgent>(true) : nullptr;
    if (rideCustomerAgent) rideCustomerAgent->SetEnabled(false);
}

void Car::ShowRideCustomer(bool isShow) {
    if (!rideCustomer) return;
    rideCustomer->SetActive(isShow);
    if (!isShow || !rideCustomerAnimtor) return;
    rideCustomerAnimtor->SetBool("walk", false);
    rideCustomerAnimtor->SetBool("rideBike", true);
}

void Car::GuideCar() {
    bubbleUI = ShowBubble(bubbleType::sayText, node, kBubbleOffset, kGuideTextId);
    guideCar = true;
}

void Car::OnUpdate() {
    if (!wps.empty() && (state == CarState::Navigating || state == CarState::Partrol)) {
        Drive();
        // Drive may have ended in DoDestroy, after which the vehicle must not be touched. The
        // checks below run in order, so an arrival is handled in the same update.
        if (!node || state == CarState::None) return;
    }
    if (state == CarState::ArrivePartrolPoint) Grumble();
    if (state == CarState::Enter) GlideIn();
    if (state == CarState::Out) {
        timer = 0;
        ShowRideCustomer(true);
        state = CarState::Outing;
    }
    if (state == CarState::Outing) BackOut();
}

void Car::Drive() {
    if (!wps.HasIndex(idx)) return;
    const float left = DriveTowards(*node, wps[idx], handling_);
    wheels_.Roll();
    // At most one point is passed in each update. With three points, passing index 2 makes it 3,
    // which equals the count and ends the road.
    if (left >= handling_.toNextDestinationDis) return;
    ++idx;
    if (idx < wps.Count()) return;
    if (isLeave) {
        DoDestroy();
        return;
    }
    state = state == CarState::Partrol ? CarState::ArrivePartrolPoint : CarState::Enter;
}

void Car::Grumble() {
    // Leaving the arrival state at once keeps the next update from starting the scene a second
    // time.
    state = CarState::None;
    ShowBubble(bubbleType::badParkingLot, node, kBubbleOffset, "");
    const CarType type = carInfo ? carInfo->carType : CarType::car;
    manoeuvre_ = Tween::Move(node, node->Position() + node->Forward() * kNudge, kNudgeSeconds)
                     .SetOwner(this)
                     .OnComplete([this, type] {
                         // The delay takes over the handle of the finished move, so StopManoeuvre
                         // can still reach it. The event comes 0.5 + 0.4 = 0.9 seconds after the
                         // nudge begins.
                         manoeuvre_ = Tween::Delay(this, kPartrolStopTime, [this, type] {
                             GameEvent::onCarArrivePartrolPoint.Raise(this, type);
                         });
                     });
}

Vec3 Car::ParkedFacingPoint() const {
    const Vec3 last = wps.back();
    if (wps.Count() < 2) return last + node->Forward();
    // Extends the last leg beyond its end: from (3, 0, 0) to (5, 0, 0) the point is (7, 0, 0).
    // Aiming at the end itself would leave no direction once the vehicle stands there.
    return last + (last - wps[wps.Count() - 2]);
}

void Car::GlideIn() {
    state = CarState::Entering;
    const Vec3 facing = ParkedFacingPoint();
    turn_ = Tween::LookAt(node, facing, handling_.enterDuration).SetOwner(this);
    manoeuvre_ = Tween::Move(node, wps.back(), handling_.enterDuration).SetOwner(this).OnComplete([this, facing] {
        turn_ = Tween::LookAt(node, facing, kSettleSeconds).SetOwner(this);
        Unload();
    });
}

void Car::Unload() {
    // Set before the event is raised, so that a listener that gives the vehicle a new road does
    // not have its state overwritten afterwards.
    state = CarState::Arrive;
    ShowRideCustomer(false);
    const int loadCount = carInfo ? carInfo->loadCount : 0;
    // The passengers' own copy, as a listener may send this vehicle off before the raise returns.
    const List<CustomerInfo> passengers = customerInfos;
    GameEvent::onCarArriveSpace.Raise(spaceId, loadCount, passengers, false);
    if (!guideCar) return;
    guideCar = false;
    HideSayText(bubbleUI, node);
}

void Car::BackOut() {
    // The turn needs the standing spot, the place's node and the next point of the road. A shorter
    // road is driven without backing out.
    if (wps.Count() < 3) {
        state = CarState::Navigating;
        return;
    }
    const float delta = Time::Delta();
    node->SetPosition(node->Position() - node->Forward() * (handling_.outSpeed * delta));
    dir1 = wps[0] - wps[1];
    dir2 = wps[2] - wps[1];
    timer += delta;
    // The heading swings from facing into the place to facing along the way out, while the vehicle
    // keeps rolling backwards. At a rotate speed of 0.5 the fraction reaches 1 after two seconds.
    const Vec3 facing = Slerp(dir1, dir2, timer * handling_.outRotateSpeed);
    if (SqrLength(facing) > 0) node->SetRotation(LookRotation(facing));
    wheels_.Roll(-1);
    if (Angle(node->Forward(), dir2) >= kTurnedDegrees) return;
    // No branch of OnUpdate acts on this state, so the vehicle stands still until the delay ends.
    // Drive then goes on from the index that SetDestination set.
    state = CarState::Pause;
    manoeuvre_ = Tween::Delay(this, kGearChangeSeconds, [this] { state = CarState::Navigating; });
}

// Each tween that this class starts is held in one of these two handles; a new one must be stored
// there too, or a stop would miss it.
void Car::StopManoeuvre() {
    manoeuvre_.Kill();
    turn_.Kill();
    manoeuvre_ = {};
    turn_ = {};
}

}  // namespace fm
