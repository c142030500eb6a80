#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "farm/customers/CustomerInfo.h"
#include "traffic/paths/Road.h"
#include "traffic/vehicles/CarInfo.h"
#include "traffic/vehicles/Driving.h"

namespace fm {

class Animator;
class CustomerBubbleUI;
class NavAgent;

enum class CarState {
    Navigating = 0,          ///< on a road
    Enter = 1,               ///< at the end of its road in
    Entering = 2,            ///< gliding into its place
    Arrive = 3,              ///< parked
    Outing = 4,              ///< backing out
    Out = 5,                 ///< told to leave its place
    Pause = 6,               ///< backed out, and changing gear
    Partrol = 7,             ///< on its way to a full car park
    ArrivePartrolPoint = 8,  ///< has just found it full
    None = 9,
};

/// Drives a pooled car or bike along the roads that it is given. An empty road is logged and changes nothing.
class Car : public Component {
public:
    void InitCar(const CarInfo& info);

    /// Into a place, or out of it and back to the pool.
    void SetDestination(Road road, int spaceId, bool isEnterPark);
    /// Up to the full car park, where it grumbles and raises `onCarArrivePartrolPoint`.
    void SetPartrol(Road road);
    /// Away, and back to the pool.
    void SetLeave(Road road);
    /// It has been put on its place in a new model, so if it was still on its way it has now arrived.
    void OnChangeParkingLot();
    /// Back to the pool, with all that it was waiting for called off.
    void DoDestroy();

    /// A bike keeps its rider from one visit to the next.
    void SetRideCustomer(Ref<Node> rider);
    bool GetIsInitRideGo() const { return static_cast<bool>(rideCustomer); }
    void ShowRideCustomer(bool isShow);

    /// Shows the very first driver's remark, until the vehicle has parked.
    void GuideCar();

    Ptr<const CarInfo> carInfo;
    int spaceId = 0;
    CarState state = CarState::None;
    /// The end of its road is the end of its visit.
    bool isLeave = false;
    List<CustomerInfo> customerInfos;

private:
    void OnUpdate() override;

    /// Tells whether the road has points, and logs it if not.
    bool Follow(Road road, CarState driving, bool leaving, int startIdx);
    void Drive();
    void Grumble();
    void GlideIn();
    void Unload();
    void BackOut();
    /// Calls off the glide, nudge or pause under way.
    void StopManoeuvre();
    /// Where a parked vehicle looks: on from the place's node through its "in" node.
    Vec3 ParkedFacingPoint() const;

    Road wps;
    /// The point that it is heading for.
    int idx = 0;
    /// Seconds spent backing out.
    float timer = 0;
    // While backing out: the way it faced when parked, and the way out.
    Vec3 dir1;
    Vec3 dir2;
    Handling handling_ = Handling::Of(CarType::car);
    Wheels wheels_;
    /// The glide, nudge or pause under way, and the turn that goes with a glide.
    Tween manoeuvre_;
    Tween turn_;

    Ref<Node> rideCustomer;
    Ref<Animator> rideCustomerAnimtor;
    Ref<NavAgent> rideCustomerAgent;

    Ref<CustomerBubbleUI> bubbleUI;
    bool guideCar = false;
};

}  // namespace fm
