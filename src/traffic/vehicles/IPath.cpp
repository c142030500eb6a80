/*
 * Takes a vehicle along one list of nodes into the underground car park, hands its passengers over
 * and hides it, then brings it up along another list and destroys it. `OnUpdate` serves both
 * trips, and `state` tells which ending applies. The room it takes is counted in `PathMgr`, which
 * raises the count on making it; `Leave` lowers it.
 */
#include "traffic/vehicles/IPath.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/customers/CustomerInfo.h"
#include "farm/customers/CustomerMgr.h"
#include "state/GameManager.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

/// The squared distance at which an underground vehicle has reached a point, bike or car.
constexpr float kReached = 0.02f;
constexpr Vec3 kUpEuler{0, -90, 0};

List<CustomerInfo> GetCustomerInfo(int count) {
    return CustomerMgr::Instance().GetCustomerInfo(count);
}

void DoSpawnCustomer(int spaceId, int loadCount, const List<CustomerInfo>& infoLst, bool isUnder) {
    CustomerCtrl::Instance().DoSpawnCustomer(spaceId, loadCount, infoLst, isUnder);
}

// Works on a copy, so the shared figures for vehicles above ground stay unchanged.
Handling UndergroundHandling(CarType type) {
    Handling handling = Handling::Of(type);
    handling.toNextDestinationDis = kReached;
    return handling;
}

}  // namespace

void IPath::Enter(CarType type, int rider) {
    carType = type;
    npcType = rider;
    SetEnabled(true);
    state = State::Down;
    const PathMgr& underground = PathMgr::Instance();
    if (type == CarType::bycicle) {
        SetOff(underground.bornPosBicycle, underground.bicycleEnter0);
    } else {
        SetOff(underground.bornPosCar, underground.carEnter0);
    }
    wheels_.Find(node);
}

void IPath::Leave() {
    // Without this test a second call would free the room twice and start the way up again.
    if (state == State::Up) return;
    state = State::Up;
    const PathMgr& underground = PathMgr::Instance();
    const bool isBike = carType == CarType::bycicle;
    SetOff(isBike ? underground.bickycleIn1 : underground.carIn1,
           isBike ? underground.bicycleOut1 : underground.carOut1);
    node->SetLocalEuler(kUpEuler);
    int& down = isBike ? PathMgr::underCountBicycle : PathMgr::underCountCar;
    // `PathMgr::ChangeLand` may have zeroed the count while this vehicle was below, so it is kept
    // from going negative.
    down = std::max(0, down - 1);
    // `EnterComplete` hid the vehicle; it is shown only after it has its new position and
    // rotation.
    node->SetActive(true);
}

void IPath::SetOff(Ref<Node> start, const List<Ref<Node>>& road) {
    if (start) node->SetPosition(start->Position());
    path = road;
    index = 0;
}

void IPath::OnUpdate() {
    // With the index at the end of the road the vehicle rests, until `Leave` sets off on a new
    // road from index 0.
    if (index >= path.Count()) return;
    const Ref<Node> target = path[index];
    if (!target) {
        ++index;
        return;
    }
    const float left = DriveTowards(*node, target->Position(), UndergroundHandling(carType));
    wheels_.Roll();
    if (left >= kReached) return;
    ++index;
    if (index < path.Count()) return;
    if (state == State::Down) {
        EnterComplete();
    } else {
        LeaveComplete();
    }
}

void IPath::EnterComplete() {
    if (GameManager::Instance().isLoadingScene()) return;
    PathMgr& underground = PathMgr::Instance();
    // Set before the customers are spawned, so that code run by that call can find their vehicle
    // here.
    underground.tempIPath = this;
    // Every vehicle down there brings as many as a car of some kind would, bike or not.
    const Ptr<const CarInfo> kind = CarMgr::Instance().GetCarInfoByCarType(CarType::car);
    List<CustomerInfo> passengers = GetCustomerInfo(kind ? kind->loadCount : 1);
    if (carType == CarType::bycicle) {
        // The index counts from 0 and the model names from 1, so rider 2 gives "npc3" and the
        // passengers look like the rider seen on the bike.
        for (CustomerInfo& passenger : passengers) passenger.modelName = "npc" + std::to_string(npcType + 1);
    }
    DoSpawnCustomer(underground.count, 0, passengers, true);
    node->SetActive(false);
}

// Destroyed rather than pooled, as `PathMgr` makes each vehicle afresh from a template.
void IPath::LeaveComplete() {
    SetEnabled(false);
    node->Destroy();
}

}  // namespace fm
