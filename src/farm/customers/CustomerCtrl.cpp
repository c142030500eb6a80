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
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/gate/ChannelUIEvent.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vehicles/PathMgr.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

constexpr float kWalkOffDelay = 0.6f;
constexpr float kRiderInterval = 0.4f;
constexpr float kRiderScatter = 0.005f;
constexpr float kSpawnHeight = 0.01f;
constexpr float kSpawnYaw = 180;
constexpr float kSavedShare = 0.4f;
/// The highest farm whose line customers are stored in; the farms beyond lie off the mainland.
constexpr int kLastStoredFarm = 6;
constexpr int kTutorialStandPoint = 26;
/// How far in front of a machine or station a customer stands, and where it looks at a station.
constexpr float kInFrontOf = 0.1f;
constexpr float kStationLookAt = 0.2f;

const char* const kNoKinds = "没有找到顾客配置数据！！！";
void LogMissing(int id) {
    Log::Message("没有找到该顾客，customerGUID为：{}", id);
}

constexpr const char* kSaveNumberKey = "Game_CustomerSaveNumber";
std::string EntryKey(int i) {
    return fmt::format("Game_Customer_{}", i);
}
std::string PositionKey(int i, char axis) {
    return fmt::format("Game_Customer_Pos_{}_{}", i, axis);
}

bool Missing(Vec3 point) {
    return point == Vec3{};
}

/// Whether a stored place lies where anybody can walk: inside the area of the navigation mesh.
bool IsOnTheMap(Vec3 point) {
    const NavSettings area = NavPathMgr::MeshSettings();
    const Vec3 offset = glm::abs(point - area.center);
    const Vec3 half = area.size * 0.5f;
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z) && offset.x <= half.x &&
           offset.y <= half.y && offset.z <= half.z;
}

Vec3 InFront(const Node& point, float distance) {
    return point.Position() + point.Forward() * distance;
}

}  // namespace

CustomerCtrl::CustomerCtrl() = default;

void CustomerCtrl::Init() {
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
    LoadCustomer();
}

void CustomerCtrl::OnCloseGame() {
    if (_mgr) _mgr->OnCloseGame();
    for (const auto& listener : listeners_) listener.Cancel();
    listeners_.clear();
}

// Arriving.

List<CustomerInfo> CustomerCtrl::KindsOrDrawn(const List<CustomerInfo>& kinds, int count) const {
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
        if (!space) {
            Log::Error("没有找到对应停车场，spaceId为：{}", spaceId);
            return;
        }
        const Ref<Node> point = space->spawnTrans ? space->spawnTrans : space->spaceTrans;
        if (point) spawn = point->Position();
    }
    for (const CustomerInfo& kind : kinds) {
        const auto customer = CreateCustomer(kind, spawn, isUnder);
        if (!customer) continue;
        _mgr->AddToCustomerDic(spaceId, customer);
        if (CarMgr::Instance().isSimulate) {
            OnCheckInFinish(customer->customerSceneId);
            continue;
        }
        SendToGate(*customer);
    }
    if (UIMainMenuPanel::Current()) UIGuide::ComePerson();
}

Ref<Customer> CustomerCtrl::CreateCustomer(const CustomerInfo& info, Vec3 position, bool isUnder) {
    const int id = ++customerSceneId;
    const auto go = GOUtil::CreateGO(info.modelName, NodeName::customerNode, position, Quat{1, 0, 0, 0}, true);
    if (!go) return nullptr;
    go->SetName(NodeName::customerPrefix);
    go->SetLocalEuler({0, kSpawnYaw, 0});
    const auto customer = go->GetOrAdd<Customer>();
    const auto under = PathMgr::Current();
    if (isUnder && under) {
        if (under->bornCustomer0) go->SetPosition(under->bornCustomer0->Position());
        customer->_path = under->tempIPath;
    } else {
        const Vec3 local = go->LocalPosition();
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
    for (int i = 0; i < kinds.Count(); ++i) {
        if (game && game->isLoadingScene()) break;
        const CustomerInfo kind = kinds[i];
        const bool last = i + 1 == kinds.Count();
        disposable.push_back(Timer::After(this, static_cast<float>(i) * kRiderInterval, [this, kind, platform, last] {
            SpawnRider(kind, platform);
            if (last) GameEvent::doCarLeave.Raise(GameConst::trainSpaceId);
        }));
    }
}

void CustomerCtrl::SpawnRider(const CustomerInfo& info, Vec3 platform) {
    Vec2 offset;
    do {
        offset = {Random::Game().Range(-1.0f, 1.0f), Random::Game().Range(-1.0f, 1.0f)};
    } while (offset.x * offset.x + offset.y * offset.y > 1);
    const Vec3 position = platform + Vec3{offset.x, 0, offset.y} * kRiderScatter;
    const auto customer = CreateCustomer(info, position, false);
    if (!customer) return;
    _mgr->AddToCustomerDic(GameConst::trainSpaceId, customer);
    SendToGate(*customer);
}

void CustomerCtrl::DoSpawnBikeCustomer(Ref<Car> car, const List<CustomerInfo>& infos) {
    if (!car || infos.empty()) return;
    for (const CustomerInfo& kind : infos) {
        if (!car->GetIsInitRideGo()) {
            const auto seat = GOUtil::GetChildByName(car->node, NodeName::rideNode);
            if (!seat) continue;
            const auto rider = GOUtil::CreateGO(PathUtil::GetCustomerPrefabPath(kind.modelName), seat, false);
            if (!rider) continue;
            rider->SetLocalPosition({});
            rider->SetLocalRotation(Quat{1, 0, 0, 0});
            car->SetRideCustomer(rider);
        }
        car->ShowRideCustomer(true);
    }
}

void CustomerCtrl::ClearDisposable() {
    for (const auto& spawn : disposable) spawn.Cancel();
    disposable.clear();
}

// The gate.

void CustomerCtrl::OnArrivePatrol(int id) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) return;
    auto& gate = GateMgr::Instance();
    const int channel = customer->channelIndex;
    if (gate.ChannelNotFull(channel)) {
        const auto info = gate.GetChannelInfoById(channel);
        const int place = info ? info->curCustomerCount : 0;
        customer->SetDestination(NavPathMgr::Instance().GetGateEnterPointByIdx(channel, place),
                                 CustomerWorkType::GoToCheckPoint, true);
        gate.AddToChannelQueueDic(channel, id);
        ChannelUIEvent::refreshChannelUIStatus.Raise(channel);
        FarmManagementEvent::refreshFinanceUI.Raise(FinanceStatusType::QueueLength);
        return;
    }
    _mgr->AddToGateWaitingCustomerDic(customer);
    _mgr->RemoveOnWay(channel, customer);
}

void CustomerCtrl::DoCheckIn(int id, float seconds) {
    if (const auto customer = _mgr->GetCustomerByGUID(id)) customer->DoCheckIn(seconds);
    UIGuide::ComeDoor();
}

void CustomerCtrl::DoRefreshChannel(int channel, const List<int>& ids) {
    auto& paths = NavPathMgr::Instance();
    for (int place = 0; place < ids.Count(); ++place) {
        const auto customer = _mgr->GetCustomerByGUID(ids[place]);
        if (!customer) continue;
        customer->SetDestination(paths.GetGateEnterPointByIdx(channel, place), CustomerWorkType::GoToCheckPoint, true);
    }
}

void CustomerCtrl::OnCheckInFinish(int id) {
    auto& farms = FarmGridMgr::Instance();
    const int buyCount = _mgr->GetBuyCount(farms.GetFarmTotalNum());
    if (buyCount <= 0) {
        Log::Message("该顾客无购买次数，customerGUID为：{}   buyCount为：{}", id, buyCount);
        return;
    }
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) {
        Log::Message("没有找到改顾客，customerGUID为：{}", id);
        return;
    }
    List<int> gridIds = farms.GetBeShoppedGridIds(id, buyCount);
    if (gridIds.empty()) {
        Log::Message("没有找到该顾客可购物的农场，customerGUID为：{}", id);
        return;
    }
    const int first = gridIds.front();
    if (farms.GetFarmInfoByGridId(first)) {
        const int standPoint = customer->isGuidePerson ? kTutorialStandPoint : -1;
        const Vec3 checkPoint = NavPathMgr::Instance().GetFarmGridCheckPoint(first, standPoint);
        if (CarMgr::Instance().isSimulate && !Missing(checkPoint)) customer->Teleport(checkPoint);
        if (!Missing(checkPoint)) customer->SetDestination(checkPoint, CustomerWorkType::GoToFarmCheckPoint, true);
    }
    _mgr->SetTradeGridIds(id, std::move(gridIds));
    _mgr->RemoveOnWay(customer->channelIndex, customer);
}

// The farms.

void CustomerCtrl::OnArriveFarmCheckPoint(int id) {
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    const auto customer = Expect(id);
    if (!customer) return;
    if (!gridIds || gridIds->empty()) {
        SendToExit(*customer, false);
    } else if (const auto farm = FarmGridMgr::Instance().GetFarmInfoByGridId(gridIds->front())) {
        if (!JoinLine(*customer, gridIds->front(), farm->maxQueueLenght)) TurnAwayFromFarm(*customer);
    }
    customer->canShowBubble = true;
}

bool CustomerCtrl::JoinLine(Customer& customer, int gridId, int maxLength) {
    auto& farms = FarmGridMgr::Instance();
    int line = -1;
    const int place = farms.AddToFarmGridQueueAndGetLength(gridId, customer.customerSceneId, maxLength, line);
    if (place == -1 || line == -1) return false;
    const Vec3 standPoint = NavPathMgr::Instance().GetFarmGridEnterPoint(gridId, line, place);
    if (Missing(standPoint)) return true;
    const auto farm = farms.GetFarmInfoByGridId(gridId);
    if (Data::isSpaceFarmGrid(farm->farmId)) {
        if (const auto pad = Data::GetSpaceLeave(farm->farmId)) customer.Teleport(pad->Position());
        if (const auto hub = ObjMgr::Current()) hub->PlayAudioEnter();
    }
    customer.SetDestination(standPoint, CustomerWorkType::GoToFarmGrid, true);
    customer.checkFarm = farm->farmId;
    return true;
}

void CustomerCtrl::TurnAwayFromFarm(Customer& customer) {
    const int id = customer.customerSceneId;
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    const bool tryAnother = Random::Game().Range(0, 2) == 1 && gridIds && gridIds->Count() > 1;
    if (tryAnother) {
        _mgr->RemoveTargetGridIdAtFrist(id);
        const int next = _mgr->GetTradeGridIdsByGUID(id)->front();
        customer.SetDestination(NavPathMgr::Instance().GetFarmGridCheckPoint(next, -1),
                                CustomerWorkType::GoToFarmCheckPoint, true);
        return;
    }
    SendToExit(customer, false);
    _mgr->RemoveTargetGridId(id);
}

void CustomerCtrl::DoRefreshFarmGridQueue(int gridId, int queueIdx, const List<int>& ids) {
    auto& paths = NavPathMgr::Instance();
    for (int place = 0; place < ids.Count(); ++place) {
        const auto customer = _mgr->GetCustomerByGUID(ids[place]);
        if (!customer) continue;
        customer->SetDestination(paths.GetFarmGridEnterPoint(gridId, queueIdx, place), CustomerWorkType::GoToFarmGrid,
                                 true);
    }
}

void CustomerCtrl::OnTradeComplete(int id, int farmId) {
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    Ref<Node> station;
    if (gridIds && gridIds->Count() == 1)
        station = NavPathMgr::Instance().GetBalanceStationEnterTrans(gridIds->front());
    _mgr->RemoveTargetGridIdAtFrist(id);
    const auto customer = Expect(id);
    if (!customer) return;
    // Its produce has come, so it no longer waits at this farm, whatever happens next.
    _mgr->StopWaiting(*customer);
    if (Data::isSpaceFarmGrid(farmId)) {
        LeaveIsland(*customer, farmId);
        return;
    }
    if (!MaybeSendToDrink(*customer)) SendOnward(*customer, station);
    UIGuide::ComeSaledFirst();
}

void CustomerCtrl::LeaveIsland(Customer& customer, int farmId) {
    const auto pad = Data::GetSpaceLeave(farmId);
    if (pad) customer.SetDestination(pad->Position(), CustomerWorkType::None, true);
    customer.SetState(CustomerState::GoToLeave);
    const int id = customer.customerSceneId;
    customer.action = Action{&customer, [this, id] {
                                 const auto back = _mgr->GetCustomerByGUID(id);
                                 if (!back) return;
                                 back->action = nullptr;
                                 SendOnward(*back);
                             }};
    if (!pad) {
        // Without its pad it could never leave the island, so it goes on from where it stands.
        const auto action = customer.action;
        action();
    }
}

bool CustomerCtrl::MaybeSendToDrink(Customer& customer) {
    if (customer.isDrinked || Random::Game().Value() > GameConst::drinkWeight) return false;
    const auto machine = VendingMgr::Instance().GetDrinkVending();
    if (!machine) return false;
    customer.SetDestination(InFront(*machine, kInFrontOf), CustomerWorkType::GoToVending, true, machine->Position());
    return true;
}

void CustomerCtrl::OnDrinkingComplete(int id) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) {
        Log::Error("没有找到该顾客，customerGUID为：{}", id);
        return;
    }
    SendOnward(*customer);
}

void CustomerCtrl::SendOnward(Customer& customer, Ref<Node> station) {
    const int id = customer.customerSceneId;
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    if (gridIds && !gridIds->empty()) {
        const int next = gridIds->front();
        if (!FarmGridMgr::Instance().GetFarmInfoByGridId(next)) return;
        const Vec3 checkPoint = NavPathMgr::Instance().GetFarmGridCheckPoint(next, -1);
        if (!Missing(checkPoint)) customer.SetDestination(checkPoint, CustomerWorkType::GoToFarmCheckPoint, true);
        return;
    }
    if (station) {
        customer.SetDestination(InFront(*station, kInFrontOf), CustomerWorkType::GoToBalanceStation, false,
                                InFront(*station, kStationLookAt));
    } else {
        SendToExit(customer, true);
    }
    _mgr->RemoveTargetGridId(id);
}

// Going home.

void CustomerCtrl::OnArriveBalanceStation(int id) {
    const auto customer = Expect(id);
    if (!customer) return;
    const auto getOff = NavPathMgr::Instance().balanceGetOffPoint();
    if (!getOff || Missing(getOff->Position())) return;
    customer->SetDestination(getOff->Position(), CustomerWorkType::GoToBalanceGetOffPoint, false);
}

void CustomerCtrl::OnArriveBalanceGetOffPoint(int id) {
    const auto customer = Expect(id);
    if (!customer) return;
    SendToExit(*customer, true);
}

void CustomerCtrl::SendToExit(Customer& customer, bool showCart) {
    const Vec3 exit = NavPathMgr::Instance().GetGateQuitPoint(customer.node->Position());
    if (!Missing(exit)) customer.SetDestination(exit, CustomerWorkType::GoToExit, showCart);
}

void CustomerCtrl::OnArriveExit(int id, bool showCart) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) return;
    if (const auto home = FindWayHome(*customer))
        customer->SetDestination(*home, CustomerWorkType::GoBackCar, showCart);
}

void CustomerCtrl::OnWaitOverTime(int id) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) return;
    if (const auto home = FindWayHome(*customer))
        customer->SetDestination(*home, CustomerWorkType::WaitOverTime, false);
}

std::optional<Vec3> CustomerCtrl::FindWayHome(Customer& customer) const {
    const int spaceId = _mgr->GetSpaceIdByCustomer(&customer);
    if (spaceId == GameConst::trainSpaceId) {
        const auto hub = ObjMgr::Current();
        if (!hub || !hub->trainEndPos) return std::nullopt;
        return hub->trainEndPos->Position();
    }
    if (customer._path) {
        const auto under = PathMgr::Current();
        if (!under || !under->bornCustomer1) return std::nullopt;
        return under->bornCustomer1->Position();
    }
    const auto space = ParkingLotMgr::Instance().GetSpaceBySpaceId(spaceId);
    if (!space) return std::nullopt;
    const Ref<Node> point = space->spawnTrans ? space->spawnTrans : space->spaceTrans;
    if (!point) return std::nullopt;
    return point->Position();
}

void CustomerCtrl::OnBackToCar(int id) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) return;
    const int spaceId = _mgr->GetSpaceIdByCustomer(customer);
    const Ref<IPath> vehicle = customer->_path;
    const bool othersRemain = _mgr->RemoveCustomer(customer);
    customer->DoDestroy();
    if (othersRemain) return;
    if (vehicle) {
        vehicle->Leave();
        return;
    }
    if (spaceId != GameConst::trainSpaceId) GameEvent::doCarLeave.Raise(spaceId);
}

Ref<Customer> CustomerCtrl::Expect(int id) const {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) LogMissing(id);
    return customer;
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
    saveNumber = static_cast<int>(static_cast<float>(walking) * kSavedShare);
    Preferences::SetInt(kSaveNumberKey, saveNumber);
    for (int i = 0; i < saveNumber; ++i) Preferences::SetInt(EntryKey(i), 0);

    int i = 0;
    for (const auto& [id, customer] : customers) {
        if (i >= saveNumber) break;
        if (!customer || customer->_curWorkType != CustomerWorkType::GoToFarmGrid) continue;
        if (customer->checkFarm < 0 || customer->checkFarm > kLastStoredFarm) continue;
        const Vec3 position = customer->node->Position();
        Preferences::SetInt(EntryKey(i), 1);
        Preferences::SetFloat(PositionKey(i, 'x'), position.x);
        Preferences::SetFloat(PositionKey(i, 'y'), position.y);
        Preferences::SetFloat(PositionKey(i, 'z'), position.z);
        ++i;
    }
}

void CustomerCtrl::CustomerClear() {
    const int stored = Preferences::GetInt(kSaveNumberKey, 0);
    for (int i = 0; i < stored; ++i) Preferences::SetInt(EntryKey(i), 0);
}

void CustomerCtrl::LoadCustomer() {
    saveNumber = Preferences::GetInt(kSaveNumberKey, 0);
    for (int i = 0; i < saveNumber; ++i) {
        if (Preferences::GetInt(EntryKey(i), 0) == 0) break;
        const Vec3 position{Preferences::GetFloat(PositionKey(i, 'x'), 0),
                            Preferences::GetFloat(PositionKey(i, 'y'), 0),
                            Preferences::GetFloat(PositionKey(i, 'z'), 0)};
        if (!IsOnTheMap(position)) {
            // "Stored customer {} stands off the map, at ({}, {}, {}); it does not come back"
            Log::Error("存档的顾客{}不在地图上，位置为({}, {}, {})，不恢复", i, position.x, position.y, position.z);
            continue;
        }
        const List<CustomerInfo> kind = _mgr->GetCustomerInfo(1);
        if (kind.empty()) break;
        const auto customer = CreateCustomer(kind.front(), position, false);
        if (!customer) continue;
        _mgr->AddToCustomerDic(GameConst::trainSpaceId, customer);
        OnCheckInFinish(customer->customerSceneId);
    }
}

}  // namespace fm
