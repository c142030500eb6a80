/*
 * Brings customers into the scene from parked vehicles, the train and the last save, and connects
 * game events to the handlers that lead them on. Init must run first, because it sets the manager
 * pointer through which customers are registered. A new customer is created, registered under the
 * space id of its vehicle and then sent to a gate channel; simulated and restored customers skip
 * the gate and go straight to OnCheckInFinish. Bike riders are mere models on the vehicle and
 * enter no register. Saving writes positions into numbered preference slots, which the next Init
 * reads back.
 */
#include "farm/customers/CustomerCtrl.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/GameManager.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

constexpr float kWalkOffDelay = 0.6f;
constexpr float kRiderInterval = 0.4f;
// Radius of the disc around the train's spawn point in which riders appear, so that they do not
// all start on the very same spot.
constexpr float kRiderScatter = 0.005f;
constexpr float kSpawnHeight = 0.01f;
constexpr float kSpawnYaw = 180;
constexpr float kSavedShare = 0.4f;
/// The highest farm whose line customers are stored in; the farms beyond lie off the mainland.
constexpr int kLastStoredFarm = 6;
const char* const kNoKinds = "没有找到顾客配置数据！！！";

constexpr const char* kSaveNumberKey = "Game_CustomerSaveNumber";
// The value under this key is a flag: 1 marks a slot that holds a position, 0 an empty one at
// which loading stops.
std::string EntryKey(int i) {
    return fmt::format("Game_Customer_{}", i);
}
// One key per slot and axis, so slot 3 uses Game_Customer_Pos_3_x, then the same with y and z.
std::string PositionKey(int i, char axis) {
    return fmt::format("Game_Customer_Pos_{}_{}", i, axis);
}

/// Whether a stored place lies where anybody can walk: inside the area of the navigation mesh.
bool IsOnTheMap(Vec3 point) {
    // The area is given by its centre and full size, so each axis is compared with half the size.
    // With a centre of 0 and a size of 100, x may run from -50 to 50, both ends included.
    const NavSettings area = NavPathMgr::MeshSettings();
    const Vec3 offset = glm::abs(point - area.center);
    const Vec3 half = area.size * 0.5f;
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z) && offset.x <= half.x &&
           offset.y <= half.y && offset.z <= half.z;
}

}  // namespace

CustomerCtrl::CustomerCtrl() = default;

void CustomerCtrl::Init() {
    // Set before anything else because LoadCustomer, at the end of this method, draws kinds and
    // registers customers through it.
    _mgr = &CustomerMgr::Instance();
    listeners_.clear();
    listeners_.push_back(GameEvent::onCarArriveSpace.Add(this, &CustomerCtrl::DoSpawnCustomer));
    listeners_.push_back(GameEvent::onStartCheckIn.Add(this, &CustomerCtrl::DoCheckIn));
    listeners_.push_back(GameEvent::onCheckInFinish.Add(this, &CustomerCtrl::OnCheckInFinish));
    listeners_.push_back(GameEvent::doRefreshChannel.Add(this, &CustomerCtrl::DoRefreshChannel));
    listeners_.push_back(GameEvent::onTradeStart.Add(this, &CustomerCtrl::OnTradeStart));
    listeners_.push_back(GameEvent::onTradeComplete.Add(this, &CustomerCtrl::OnTradeComplete));
    listeners_.push_back(GameEvent::doRefreshFarmGridQueue.Add(this, &CustomerCtrl::DoRefreshFarmGridQueue));
    listeners_.push_back(GameEvent::onArriveExit.Add(this, &CustomerCtrl::OnArriveExit));
    listeners_.push_back(GameEvent::onWaitOverTime.Add(this, &CustomerCtrl::OnWaitOverTime));
    listeners_.push_back(GameEvent::onBackToCar.Add(this, &CustomerCtrl::OnBackToCar));
    listeners_.push_back(GameEvent::onArrivePatrol.Add(this, &CustomerCtrl::OnArrivePatrol));
    listeners_.push_back(GameEvent::doSpawnBikeCustomer.Add(this, &CustomerCtrl::DoSpawnBikeCustomer));
    listeners_.push_back(GameEvent::onVipCarArrive.Add(this, &CustomerCtrl::DoSpawnVipCarCustomer));
    listeners_.push_back(GameEvent::onArriveFarmCheckPoint.Add(this, &CustomerCtrl::OnArriveFarmCheckPoint));
    listeners_.push_back(GameEvent::onArriveBalanceStation.Add(this, &CustomerCtrl::OnArriveBalanceStation));
    listeners_.push_back(GameEvent::onArriveBalanceGetOffPoint.Add(this, &CustomerCtrl::OnArriveBalanceGetOffPoint));
    listeners_.push_back(GameEvent::onDrinkingComplete.Add(this, &CustomerCtrl::OnDrinkingComplete));
    // Restored customers are handed to OnCheckInFinish by a direct call and receive farms there,
    // which is why the farms have to be running by now.
    LoadCustomer();
}

void CustomerCtrl::OnCloseGame() {
    // The pointer is still null if the game closes before Init has run.
    if (_mgr) _mgr->OnCloseGame();
    for (const auto& listener : listeners_) listener.Cancel();
    listeners_.clear();
}

// Arriving.

List<CustomerInfo> CustomerCtrl::KindsOrDrawn(const List<CustomerInfo>& kinds, int count) const {
    // Given kinds win and count is then ignored. A drawn list is empty when no kinds are
    // configured, so callers check the result before they spawn.
    return kinds.empty() ? CustomerMgr::Instance().GetCustomerInfo(count) : kinds;
}

void CustomerCtrl::DoSpawnCustomer(int spaceId, int loadCount, const List<CustomerInfo>& infoLst, bool isUnder) {
    const List<CustomerInfo> kinds = KindsOrDrawn(infoLst, loadCount);
    if (kinds.empty()) {
        Log::Error("{}", kNoKinds);
        return;
    }
    Vec3 spawn;
    if (isUnder) {
        const auto under = PathMgr::Current();
        if (under && under->bornCustomer0) spawn = under->bornCustomer0->Position();
    } else {
        const auto space = ParkingLotMgr::Instance().GetSpaceBySpaceId(spaceId);
        // Without a known space there is no place to appear, so nobody of this load is created.
        if (!space) {
            Log::Error("没有找到对应停车场，spaceId为：{}", spaceId);
            return;
        }
        // FindWayHome picks between the same two nodes in the same order, so passengers walk back
        // to the spot where they got out. Change both together.
        const Ref<Node> point = space->spawnTrans ? space->spawnTrans : space->spaceTrans;
        if (point) spawn = point->Position();
    }
    for (const CustomerInfo& kind : kinds) {
        const auto customer = CreateCustomer(kind, spawn, isUnder);
        if (!customer) continue;
        // Registration has to come before the next step: OnCheckInFinish finds the customer by its
        // id, and the space id is later needed to find the way back.
        _mgr->AddToCustomerDic(spaceId, customer);
        // A simulated run leaves out the walk to the gate and the check-in, and treats the
        // customer as already admitted.
        if (CarMgr::Instance().isSimulate) {
            OnCheckInFinish(customer->customerSceneId);
            continue;
        }
        SendToGate(*customer);
    }
    // Told once for the whole load, not once per passenger, and only while the main menu panel
    // exists.
    if (UIMainMenuPanel::Current()) UIGuide::ComePerson();
}

Ref<Customer> CustomerCtrl::CreateCustomer(const CustomerInfo& info, Vec3 position, bool isUnder) {
    // The number is used up even if the template cannot be created, so a failed spawn leaves a gap
    // but never a repeated id.
    const int id = ++customerSceneId;
    const auto go = GOUtil::CreateGO(info.modelName, NodeName::customerNode, position, Quat{1, 0, 0, 0}, true);
    if (!go) return nullptr;
    go->SetName(NodeName::customerPrefix);
    go->SetLocalEuler({0, kSpawnYaw, 0});
    const auto customer = go->GetOrAdd<Customer>();
    const auto under = PathMgr::Current();
    if (isUnder && under) {
        if (under->bornCustomer0) go->SetPosition(under->bornCustomer0->Position());
        // This path marks the customer as an underground passenger. FindWayHome and OnBackToCar
        // test it to choose the return point and the vehicle that leaves, so other customers must
        // carry null.
        customer->_path = under->tempIPath;
    } else {
        const Vec3 local = go->LocalPosition();
        // Only the height is replaced; x and z stay as derived from the requested position. It is
        // the local height, measured from the parent node.
        go->SetLocalPosition({local.x, kSpawnHeight, local.z});
        customer->_path = nullptr;
    }
    customer->SetCustomerInfo(info);
    customer->customerSceneId = id;
    return customer;
}

void CustomerCtrl::SendToGate(Customer& customer) {
    const int channel = GateMgr::Instance().GetAvailableChannelIdx(customer.customerSceneId);
    customer.channelIndex = channel;
    // The customer counts as on its way to this channel as soon as the channel is chosen, 0.6
    // seconds before it takes its first step.
    _mgr->AddOnWay(channel, &customer);
    const Vec3 spot = NavPathMgr::Instance().GetGateEnterPatrolPoint(channel);
    customer.After(kWalkOffDelay, [&customer, spot] { customer.SetDestination(spot, CustomerWorkType::Patrol, true); });
}

void CustomerCtrl::DoSpawnVipCarCustomer(int loadCount, const List<CustomerInfo>& infoLst) {
    const List<CustomerInfo> kinds = KindsOrDrawn(infoLst, loadCount);
    if (kinds.empty()) {
        Log::Error("{}", kNoKinds);
        return;
    }
    disposable.clear();
    const Vec3 platform = _mgr->GetVipCarCustomerSpawnPoint();
    const auto game = GameManager::Current();
    // Riders step out 0.4 seconds apart. With three kinds the timers fire at 0, 0.4 and 0.8
    // seconds, and the train is told to leave at 0.8.
    for (int i = 0; i < kinds.Count(); ++i) {
        if (game && game->isLoadingScene()) break;
        // Copied because the timer runs after this method has returned and its local list is gone.
        const CustomerInfo kind = kinds[i];
        const bool last = i + 1 == kinds.Count();
        disposable.push_back(Timer::After(this, static_cast<float>(i) * kRiderInterval, [this, kind, platform, last] {
            SpawnRider(kind, platform);
            // Tied to the last rider's turn rather than to its success, so the train also departs
            // when that rider could not be created.
            if (last) GameEvent::doCarLeave.Raise(GameConst::trainSpaceId);
        }));
    }
}

void CustomerCtrl::SpawnRider(const CustomerInfo& info, Vec3 platform) {
    Vec2 offset;
    // Draws from a square until the point falls inside the unit circle, which spreads riders
    // evenly over the disc. (0.9, 0.8) gives 0.81 + 0.64 = 1.45 and is drawn again; (0.6, 0.5)
    // gives 0.61 and is kept, ending as an offset of 0.003 and 0.0025.
    do {
        offset = {Random::Game().Range(-1.0f, 1.0f), Random::Game().Range(-1.0f, 1.0f)};
    } while (offset.x * offset.x + offset.y * offset.y > 1);
    const Vec3 position = platform + Vec3{offset.x, 0, offset.y} * kRiderScatter;
    const auto customer = CreateCustomer(info, position, false);
    if (!customer) return;
    // The train's space id is what later makes FindWayHome lead this customer to the train's end
    // position.
    _mgr->AddToCustomerDic(GameConst::trainSpaceId, customer);
    SendToGate(*customer);
}

void CustomerCtrl::DoSpawnBikeCustomer(Ref<Car> car, const List<CustomerInfo>& infos) {
    if (!car || infos.empty()) return;
    for (const CustomerInfo& kind : infos) {
        // A car that reports a rider model gets no second one; its rider is only shown again. A
        // kind whose model cannot be created is passed over and the next one is tried.
        if (!car->GetIsInitRideGo()) {
            const auto seat = GOUtil::GetChildByName(car->node, NodeName::rideNode);
            if (!seat) continue;
            const auto rider = GOUtil::CreateGO(PathUtil::GetCustomerPrefabPath(kind.modelName), seat, false);
            if (!rider) continue;
            // Zero offset and no rotation relative to the seat node put the rider exactly in the
            // seat's pose.
            rider->SetLocalPosition({});
            rider->SetLocalRotation(Quat{1, 0, 0, 0});
            car->SetRideCustomer(rider);
        }
        car->ShowRideCustomer(true);
    }
}

void CustomerCtrl::ClearDisposable() {
    // The last rider's timer also carries the train's departure, so cancelling it while it is
    // pending cancels that as well.
    for (const auto& spawn : disposable) spawn.Cancel();
    disposable.clear();
}

// Saving.

void CustomerCtrl::SaveCustomer() {
    const auto& customers = CustomerMgr::Instance()._customerDicByGUID;
    int walking = 0;
    for (const auto& [id, customer] : customers) {
        if (customer && customer->_curState == CustomerState::Walking &&
            customer->_curWorkType == CustomerWorkType::GoToFarmCheckPoint) {
            ++walking;
        }
    }
    // The cast rounds down: 7 counted customers give 2.8 and so 2 slots, while 2 give 0.8 and so
    // none.
    saveNumber = static_cast<int>(static_cast<float>(walking) * kSavedShare);
    Preferences::SetInt(kSaveNumberKey, saveNumber);
    // Clearing the flags first means that slots left over, when fewer customers qualify than the
    // limit allows, read as empty on the next load.
    for (int i = 0; i < saveNumber; ++i) Preferences::SetInt(EntryKey(i), 0);

    int i = 0;
    for (const auto& [id, customer] : customers) {
        if (i >= saveNumber) break;
        if (!customer || customer->_curWorkType != CustomerWorkType::GoToFarmGrid) continue;
        // JoinLine sets checkFarm when the customer gets its place in a farm's line.
        if (customer->checkFarm < 0 || customer->checkFarm > kLastStoredFarm) continue;
        const Vec3 position = customer->node->Position();
        Preferences::SetInt(EntryKey(i), 1);
        Preferences::SetFloat(PositionKey(i, 'x'), position.x);
        Preferences::SetFloat(PositionKey(i, 'y'), position.y);
        Preferences::SetFloat(PositionKey(i, 'z'), position.z);
        // Advances only after a slot was written. The filled slots therefore have no gaps, which
        // LoadCustomer relies on when it stops at the first empty one.
        ++i;
    }
}

void CustomerCtrl::CustomerClear() {
    const int stored = Preferences::GetInt(kSaveNumberKey, 0);
    // Only the flags are reset. The stored number and the old positions stay, but loading ends at
    // slot 0 and never reads them.
    for (int i = 0; i < stored; ++i) Preferences::SetInt(EntryKey(i), 0);
}

void CustomerCtrl::LoadCustomer() {
    saveNumber = Preferences::GetInt(kSaveNumberKey, 0);
    for (int i = 0; i < saveNumber; ++i) {
        // Filled slots come first, so the first empty flag ends the list. A key that was never
        // written reads as 0 and ends it too.
        if (Preferences::GetInt(EntryKey(i), 0) == 0) break;
        const Vec3 position{Preferences::GetFloat(PositionKey(i, 'x'), 0),
                            Preferences::GetFloat(PositionKey(i, 'y'), 0),
                            Preferences::GetFloat(PositionKey(i, 'z'), 0)};
        if (!IsOnTheMap(position)) {
            Log::Error("Stored customer {} stands off the map, at ({}, {}, {}); it does not come back", i, position.x,
                       position.y, position.z);
            // Only this one is given up; the slots after it are still read.
            continue;
        }
        // Only positions are stored, so a returning customer gets a freshly drawn kind and may
        // look different from before.
        const List<CustomerInfo> kind = _mgr->GetCustomerInfo(1);
        if (kind.empty()) break;
        const auto customer = CreateCustomer(kind.front(), position, false);
        if (!customer) continue;
        // The vehicle is not stored either. Registering the customer with the train gives it a way
        // home that depends on no parking space.
        _mgr->AddToCustomerDic(GameConst::trainSpaceId, customer);
        OnCheckInFinish(customer->customerSceneId);
    }
}

}  // namespace fm
