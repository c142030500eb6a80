// A customer's way through the island: in at the gate, along the lines of its farms, and home again.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/gate/ChannelUIEvent.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vehicles/PathMgr.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

// Given only to the guide customer on its way to the first farm; others pass -1.
constexpr int kTutorialStandPoint = 26;
/// How far in front of a machine or station a customer stands, and where it looks at a station.
constexpr float kInFrontOf = 0.1f;
constexpr float kStationLookAt = 0.2f;

void LogMissing(int id) {
    Log::Message("没有找到该顾客，customerGUID为：{}", id);
}

// The path lookups answer with the zero vector when they have no point, so a place exactly at the
// origin would count as missing too.
bool Missing(Vec3 point) {
    return point == Vec3{};
}

// Follows the node's facing: a station at (2, 0, 3) that looks along z gives (2, 0, 3.1) for a
// distance of 0.1.
Vec3 InFront(const Node& point, float distance) {
    return point.Position() + point.Forward() * distance;
}

}  // namespace

// The gate.

void CustomerCtrl::OnArrivePatrol(int id) {
    // The customer has reached the area before its channel. It either takes a place in the queue
    // or stays there and starts to wait, with a time limit.
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) return;
    auto& gate = GateMgr::Instance();
    const int channel = customer->channelIndex;
    if (gate.ChannelNotFull(channel)) {
        const auto info = gate.GetChannelInfoById(channel);
        // Places count from 0, and the number is read before this customer joins. With three
        // customers in the queue, places 0 to 2 are taken and it walks to place 3.
        const int place = info ? info->curCustomerCount : 0;
        customer->SetDestination(NavPathMgr::Instance().GetGateEnterPointByIdx(channel, place),
                                 CustomerWorkType::GoToCheckPoint, true);
        gate.AddToChannelQueueDic(channel, id);
        ChannelUIEvent::refreshChannelUIStatus.Raise(channel);
        FarmManagementEvent::refreshFinanceUI.Raise(FinanceStatusType::QueueLength);
        return;
    }
    // Starts the clock that CheckWaitingCustomerIsOverTime reads. When the limit has passed,
    // OnWaitOverTime sends the customer home.
    _mgr->AddToGateWaitingCustomerDic(customer);
    // From here on it is held as waiting instead of on its way. A customer that did get a place
    // stays in the on-way list until OnCheckInFinish.
    _mgr->RemoveOnWay(channel, customer);
}

void CustomerCtrl::DoCheckIn(int id, float seconds) {
    if (const auto customer = _mgr->GetCustomerByGUID(id)) customer->DoCheckIn(seconds);
    UIGuide::ComeDoor();
}

void CustomerCtrl::DoRefreshChannel(int channel, const List<int>& ids) {
    auto& paths = NavPathMgr::Instance();
    // The index in ids is the place in the queue. An id whose customer is gone is skipped without
    // closing the gap: if the second of three is missing, the third still goes to place 2.
    for (int place = 0; place < ids.Count(); ++place) {
        const auto customer = _mgr->GetCustomerByGUID(ids[place]);
        if (!customer) continue;
        customer->SetDestination(paths.GetGateEnterPointByIdx(channel, place), CustomerWorkType::GoToCheckPoint, true);
    }
}

void CustomerCtrl::OnCheckInFinish(int id) {
    auto& farms = FarmGridMgr::Instance();
    // The number of purchases depends on how many farms there are. A farm count without a
    // configured row yields 0.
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
    // Copied now because the list is moved into the manager further down and must not be read
    // after that.
    const int first = gridIds.front();
    if (farms.GetFarmInfoByGridId(first)) {
        const int standPoint = customer->isGuidePerson ? kTutorialStandPoint : -1;
        const Vec3 checkPoint = NavPathMgr::Instance().GetFarmGridCheckPoint(first, standPoint);
        // In a simulated run the customer jumps to the checkpoint. The destination is still set
        // afterwards, since the arrival there is what leads on to the farm's line.
        if (CarMgr::Instance().isSimulate && !Missing(checkPoint)) customer->Teleport(checkPoint);
        if (!Missing(checkPoint)) customer->SetDestination(checkPoint, CustomerWorkType::GoToFarmCheckPoint, true);
    }
    // The list is the customer's remaining round, the current farm first. OnArriveFarmCheckPoint
    // sends a customer without one to the exit.
    _mgr->SetTradeGridIds(id, std::move(gridIds));
    _mgr->RemoveOnWay(customer->channelIndex, customer);
}

// The farms.

void CustomerCtrl::OnArriveFarmCheckPoint(int id) {
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    const auto customer = Expect(id);
    if (!customer) return;
    // No farm left to visit means straight to the exit, without a cart. Otherwise the front farm
    // is the one whose checkpoint was just reached, and a full line there leads to
    // TurnAwayFromFarm.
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
    // Takes the place at once and reports which of the farm's lines it belongs to through the last
    // argument. If either number is still -1, no place was given.
    const int place = farms.AddToFarmGridQueueAndGetLength(gridId, customer.customerSceneId, maxLength, line);
    if (place == -1 || line == -1) return false;
    const Vec3 standPoint = NavPathMgr::Instance().GetFarmGridEnterPoint(gridId, line, place);
    // The place in the line is already taken, so the answer stays true although there is no point
    // to walk to; false would make the caller turn the customer away.
    if (Missing(standPoint)) return true;
    // Used without a check: the caller must pass a grid with a known farm, as
    // OnArriveFarmCheckPoint does by looking it up first.
    const auto farm = farms.GetFarmInfoByGridId(gridId);
    if (Data::isSpaceFarmGrid(farm->farmId)) {
        // The jump comes before the walk is set, so the customer walks to its stand point from the
        // pad. LeaveIsland brings it back to the same pad.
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
    // The upper bound is left out, as when kinds are drawn by index, so the draw is 0 or 1 and
    // half of the customers try again. A second farm is needed because the full one is about to be
    // dropped.
    const bool tryAnother = Random::Game().Range(0, 2) == 1 && gridIds && gridIds->Count() > 1;
    if (tryAnother) {
        _mgr->RemoveTargetGridIdAtFrist(id);
        // The list held at least two farms, so it still exists and the lookup cannot be null. {4,
        // 9} has become {9}, and 9 is the next goal.
        const int next = _mgr->GetTradeGridIdsByGUID(id)->front();
        customer.SetDestination(NavPathMgr::Instance().GetFarmGridCheckPoint(next, -1),
                                CustomerWorkType::GoToFarmCheckPoint, true);
        return;
    }
    SendToExit(customer, false);
    // The round is over, so the farms it had not reached yet are dropped as well.
    _mgr->RemoveTargetGridId(id);
}

void CustomerCtrl::DoRefreshFarmGridQueue(int gridId, int queueIdx, const List<int>& ids) {
    auto& paths = NavPathMgr::Instance();
    for (int place = 0; place < ids.Count(); ++place) {
        const auto customer = _mgr->GetCustomerByGUID(ids[place]);
        if (!customer) continue;
        // As at the gate, the index is the place, here within the one line named by queueIdx, and
        // everybody behind a served customer moves up.
        customer->SetDestination(paths.GetFarmGridEnterPoint(gridId, queueIdx, place), CustomerWorkType::GoToFarmGrid,
                                 true);
    }
}

void CustomerCtrl::OnTradeComplete(int id, int farmId) {
    const auto gridIds = _mgr->GetTradeGridIdsByGUID(id);
    Ref<Node> station;
    // Looked up before the farm is removed below, since the station depends on the last farm's
    // grid. With more farms to come the station stays null.
    if (gridIds && gridIds->Count() == 1)
        station = NavPathMgr::Instance().GetBalanceStationEnterTrans(gridIds->front());
    // May delete the whole list, so gridIds must not be used after this. It runs before the
    // customer is looked up, so the farm is crossed off even if the customer is gone.
    _mgr->RemoveTargetGridIdAtFrist(id);
    const auto customer = Expect(id);
    if (!customer) return;
    // Its produce has come, so it no longer waits at this farm, whatever happens next.
    _mgr->StopWaiting(*customer);
    // On an island the customer must first return to the pad. This path offers no drink and passes
    // no station, so after its last farm the customer goes to the exit.
    if (Data::isSpaceFarmGrid(farmId)) {
        LeaveIsland(*customer, farmId);
        return;
    }
    // A customer that goes for a drink loses the station found above: OnDrinkingComplete continues
    // without one, and after the last farm that means the exit.
    if (!MaybeSendToDrink(*customer)) SendOnward(*customer, station);
    UIGuide::ComeSaledFirst();
}

void CustomerCtrl::LeaveIsland(Customer& customer, int farmId) {
    const auto pad = Data::GetSpaceLeave(farmId);
    if (pad) customer.SetDestination(pad->Position(), CustomerWorkType::None, true);
    customer.SetState(CustomerState::GoToLeave);
    const int id = customer.customerSceneId;
    // Holds the id rather than the customer, and looks it up again when the action runs, because
    // the customer may have been removed by then.
    customer.action = Action{&customer, [this, id] {
                                 const auto back = _mgr->GetCustomerByGUID(id);
                                 if (!back) return;
                                 // Cleared before the next walk starts, so that the way off the
                                 // island is taken only once.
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
    // One drink per customer at most, and the weight is the chance of it: with 0.3, a draw of 0.2
    // goes and a draw of 0.5 does not.
    if (customer.isDrinked || Random::Game().Value() > GameConst::drinkWeight) return false;
    const auto machine = VendingMgr::Instance().GetDrinkVending();
    if (!machine) return false;
    // It stops just in front of the machine and turns towards the machine itself.
    customer.SetDestination(InFront(*machine, kInFrontOf), CustomerWorkType::GoToVending, true, machine->Position());
    return true;
}

void CustomerCtrl::OnDrinkingComplete(int id) {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) {
        Log::Error("没有找到该顾客，customerGUID为：{}", id);
        return;
    }
    // The finished farm was already taken off the list in OnTradeComplete, so this continues with
    // the next one.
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
        // The stand point is 0.1 in front of the station and the point to look at is 0.2, so the
        // customer ends up facing the way the station does.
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
    // The ride is a walk of its own kind without a cart; its arrival leads to
    // OnArriveBalanceGetOffPoint and from there to the exit.
    customer->SetDestination(getOff->Position(), CustomerWorkType::GoToBalanceGetOffPoint, false);
}

void CustomerCtrl::OnArriveBalanceGetOffPoint(int id) {
    const auto customer = Expect(id);
    if (!customer) return;
    SendToExit(*customer, true);
}

void CustomerCtrl::SendToExit(Customer& customer, bool showCart) {
    // The exit point is chosen from where the customer stands now, so call this only after any
    // teleport.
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
    // Goes home directly, without passing the farms or the exit. Its own work type keeps this walk
    // apart from a normal return.
    if (const auto home = FindWayHome(*customer))
        customer->SetDestination(*home, CustomerWorkType::WaitOverTime, false);
}

// Tests the train first, then the underground path, and only then the parking space. The path has
// to come before the space lookup, because an underground vehicle's number does not stand for a
// parking space.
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
        // Underground passengers return to a different marker from the one where they appeared,
        // which was bornCustomer0.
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
    // Space id and vehicle are read before the removal, which erases the entry that the space id
    // comes from.
    const int spaceId = _mgr->GetSpaceIdByCustomer(customer);
    const Ref<IPath> vehicle = customer->_path;
    const bool othersRemain = _mgr->RemoveCustomer(customer);
    customer->DoDestroy();
    // The vehicle waits for its last passenger. With three aboard, the first two returns stop here
    // and the third lets it go.
    if (othersRemain) return;
    if (vehicle) {
        vehicle->Leave();
        return;
    }
    // Underground vehicles have left through their path above, and the train was already told to
    // leave after its last rider got out, so only vehicles in parking spaces remain.
    if (spaceId != GameConst::trainSpaceId) GameEvent::doCarLeave.Raise(spaceId);
}

Ref<Customer> CustomerCtrl::Expect(int id) const {
    const auto customer = _mgr->GetCustomerByGUID(id);
    if (!customer) LogMissing(id);
    return customer;
}
}  // namespace fm
