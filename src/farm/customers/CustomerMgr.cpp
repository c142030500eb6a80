/*
 * Keeps the registers of everyone on the island: customers by vehicle space and by id, those on
 * their way to a gate channel or waiting there, those waiting at a farm, and the farms each still
 * has to visit. CustomerCtrl fills and reads them as customers move; Init loads the kinds and
 * purchase counts and starts a timer that ends overlong waits at the gate. RemoveCustomer takes a
 * customer out of the vehicle, id and waiting registers and reports whether fellow passengers
 * remain, which decides when the vehicle leaves.
 */
#include "farm/customers/CustomerMgr.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "farm/customers/Customer.h"
#include "farm/workers/FarmerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/GameObjectTag.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
namespace {

// Seconds between two checks, so an expired wait is noticed up to half a second late.
constexpr float kGiveUpCheckPeriod = 0.5f;

/// Whole minutes and seconds of the span; hours do not count. A clock set back while the customer waited ends its wait
/// at once: counted as it stands, the span would stay negative, and the customer would stand at the gate, and keep its
/// vehicle's place, until the clock had caught up.
int WaitedSeconds(DateTime since, DateTime now) {
    // The cast drops the fraction, so a span of -0.5 still counts as 0. A wait of 3700 seconds
    // comes out as 100.
    const auto seconds = static_cast<std::int64_t>(now.SecondsSince(since));
    if (seconds < 0) return std::numeric_limits<int>::max();
    constexpr std::int64_t kHour = 3600;
    return static_cast<int>(seconds % kHour);
}

}  // namespace

// Everything is emptied before it is filled, so a second call rebuilds the tables instead of
// doubling the kinds and thereby changing the odds of the draw.
void CustomerMgr::Init() {
    ForgetCustomers();
    _customerInfos.clear();
    _customerBuyCountConfigs.Clear();

    const auto& data = GameDataManager::Instance();
    for (const CustomerBuyCountConfig& row : data.GetAllCustomerBuyCountConfig()) {
        // If two rows name the same number of farms, the later one wins.
        _customerBuyCountConfigs[row.farmNum] = row.buyCount;
    }
    for (const CustomerConfig& row : data.GetAllCustomerConfig()) {
        _customerInfos.push_back({row.id, row.modelName, row.moveSpeed, row.animSpeed});
    }

    // Stops the timer of an earlier call, so that one check runs at a time. The new one lasts for
    // the whole run, even past OnCloseGame, where it finds an empty register and returns.
    disposable.Cancel();
    disposable = Timer::Every(Owner::WholeRun(), kGiveUpCheckPeriod, [this] { CheckWaitingCustomerIsOverTime(); });
}

void CustomerMgr::OnCloseGame() {
    ForgetCustomers();
}

void CustomerMgr::ForgetCustomers() {
    _customerDic.Clear();
    _customerDicByGUID.Clear();
    _gateWaitingCustomerDic.Clear();
    _customerTradeGridIdDic.Clear();
    _onWay.Clear();
    customerWatting.Clear();
}

List<CustomerInfo> CustomerMgr::GetCustomerInfo(int count) const {
    List<CustomerInfo> drawn;
    if (_customerInfos.empty()) return drawn;
    // Each draw is independent, so the same kind may come up several times. A count of 0 or less
    // gives an empty list.
    for (int i = 0; i < count; ++i) drawn.push_back(_customerInfos[Random::Game().Range(0, _customerInfos.Count())]);
    return drawn;
}

int CustomerMgr::GetBuyCount(int farmNum) const {
    const auto found = _customerBuyCountConfigs.Find(farmNum);
    return found ? *found : 0;
}

Ref<Customer> CustomerMgr::GetCustomerByGUID(int id) const {
    const auto found = _customerDicByGUID.Find(id);
    return found ? *found : nullptr;
}

void CustomerMgr::AddToCustomerDic(int spaceId, Ref<Customer> customer) {
    if (!customer) {
        Log::Error("顾客为空！！！");
        return;
    }
    auto& customers = _customerDic[spaceId];
    // Adding the same customer twice changes nothing, so a vehicle's passengers are never counted
    // double.
    if (!customers.Contains(customer)) customers.push_back(customer);
    if (!_customerDicByGUID.Contains(customer->customerSceneId)) {
        _customerDicByGUID[customer->customerSceneId] = customer;
    }
}

int CustomerMgr::GetSpaceIdByCustomer(Ref<Customer> customer) const {
    // Stays -1 for a customer in no vehicle's list.
    int spaceId = -1;
    for (const auto& [id, customers] : _customerDic) {
        if (customers.Contains(customer)) spaceId = id;
    }
    return spaceId;
}

bool CustomerMgr::RemoveCustomer(Ref<Customer> customer) {
    if (!customer) return false;
    const Ref<IPath> vehicle = customer->_path;
    bool othersRemain = false;
    // Collected first and removed after the loop, because erasing entries from the dictionary
    // while walking through it would upset the iteration.
    List<int> emptied;
    for (auto& [spaceId, customers] : _customerDic) {
        if (!customers.Remove(customer)) continue;
        // Two underground vehicles may carry the same number, so only those of the very vehicle count.
        for (const auto& other : customers) {
            if (other && (!vehicle || other->_path == vehicle)) othersRemain = true;
        }
        if (vehicle && customers.empty()) emptied.push_back(spaceId);
    }
    // An underground vehicle's number is not a place that stays, so its list goes with its last passenger.
    for (const int spaceId : emptied) _customerDic.Remove(spaceId);
    // From now on, events that still carry this id find nobody, and their handlers return early.
    _customerDicByGUID.Remove(customer->customerSceneId);
    _gateWaitingCustomerDic.Remove(customer->customerSceneId);
    StopWaiting(*customer);
    return othersRemain;
}

void CustomerMgr::UpdateSpeed() {
    for (const auto& [spaceId, customers] : _customerDic) {
        for (const auto& customer : customers) {
            if (customer) customer->UpdateSpeed();
        }
    }
}

Vec3 CustomerMgr::GetVipCarCustomerSpawnPoint() {
    // The zero vector means not found yet. Once the marker has been found its position is kept;
    // until then each call searches again.
    if (_vipCarCustomerSpawnPoint != Vec3{}) return _vipCarCustomerSpawnPoint;
    if (const auto marker = Node::FindWithTag(GameObjectTag::VipCarCustomerSpawnPoint)) {
        _vipCarCustomerSpawnPoint = marker->Position();
    }
    return _vipCarCustomerSpawnPoint;
}

int CustomerMgr::NumOnWay(int channel) const {
    const auto found = _onWay.Find(channel);
    return found ? found->Count() : 0;
}

void CustomerMgr::AddOnWay(int channel, Ref<Customer> customer) {
    auto& customers = _onWay[channel];
    if (!customers.Contains(customer)) customers.push_back(customer);
}

void CustomerMgr::RemoveOnWay(int channel, Ref<Customer> customer) {
    if (const auto customers = _onWay.Find(channel)) customers->Remove(customer);
}

void CustomerMgr::AddToGateWaitingCustomerDic(Ref<Customer> customer) {
    // The first arrival time counts: a repeated call must not restart the clock.
    if (!customer || _gateWaitingCustomerDic.Contains(customer->customerSceneId)) return;
    _gateWaitingCustomerDic[customer->customerSceneId] = Time::Now();
}

void CustomerMgr::RemoveCustomerFromWaitingLst(Ref<Customer> customer) {
    if (customer) _gateWaitingCustomerDic.Remove(customer->customerSceneId);
}

void CustomerMgr::CheckWaitingCustomerIsOverTime() {
    if (_gateWaitingCustomerDic.IsEmpty()) return;
    const DateTime now = Time::Now();
    _removeCustomerTempLst.clear();
    for (const auto& [id, since] : _gateWaitingCustomerDic) {
        // Strictly greater: with a limit of 60, a customer still waits at 60 whole seconds and
        // gives up at 61.
        if (static_cast<float>(WaitedSeconds(since, now)) > GameConst::customerWaitMaxTime)
            _removeCustomerTempLst.push_back(id);
    }
    // Raised outside the loop above because handlers may change the register. The ids are removed
    // afterwards, so each expired wait is announced once.
    for (const int id : _removeCustomerTempLst) GameEvent::onWaitOverTime.Raise(id);
    for (const int id : _removeCustomerTempLst) _gateWaitingCustomerDic.Remove(id);
}

void CustomerMgr::AddWaitting(int farmId, Ref<Customer> customer) {
    // A customer whom RemoveWaitting has already handed out must not get back into the line and be
    // served twice.
    if (!customer || customer->isBeingServed) return;
    auto& customers = customerWatting[farmId];
    if (!customers.Contains(customer)) customers.push_back(customer);
    // Comes after the customer was added, so that a farmer who asks CheckFarmerWorking finds it in
    // the line.
    FarmerMgr::Instance().UpdateFarmerWorking(farmId);
}

// Hands out the customer who has waited longest, or null if nobody is left. Marking it as being
// served is what keeps AddWaitting from adding it again.
Ref<Customer> CustomerMgr::RemoveWaitting(int farmId) {
    const auto customers = customerWatting.Find(farmId);
    if (!customers) return nullptr;
    // A customer may have gone meanwhile; its place is simply skipped.
    while (!customers->empty()) {
        const Ref<Customer> first = customers->front();
        customers->RemoveAt(0);
        if (!first) continue;
        first->isBeingServed = true;
        return first;
    }
    return nullptr;
}

void CustomerMgr::StopWaiting(Customer& customer) {
    const Ref<Customer> ref = &customer;
    // Searches the lines of all farms, so the caller need not know where the customer stood.
    for (auto& [farmId, customers] : customerWatting) customers.Remove(ref);
}

bool CustomerMgr::CheckFarmerWorking(int farmId) const {
    const auto customers = customerWatting.Find(farmId);
    if (!customers) return false;
    for (const auto& customer : *customers) {
        // Empty references left by departed customers do not count as work.
        if (customer) return true;
    }
    return false;
}

Ptr<const List<int>> CustomerMgr::GetTradeGridIdsByGUID(int id) const {
    // Points into the register and is null for an unknown id. Removing the entry ends the list's
    // life, so callers look it up again after a change.
    return _customerTradeGridIdDic.Find(id);
}

void CustomerMgr::SetTradeGridIds(int id, List<int> gridIds) {
    _customerTradeGridIdDic[id] = std::move(gridIds);
}

void CustomerMgr::RemoveTargetGridIdAtFrist(int id) {
    const auto gridIds = _customerTradeGridIdDic.Find(id);
    if (!gridIds) return;
    if (!gridIds->empty()) gridIds->RemoveAt(0);
    // An emptied list is dropped with its entry: {4, 9} becomes {9}, and after the next call the
    // lookup gives null instead of an empty list.
    if (gridIds->empty()) _customerTradeGridIdDic.Remove(id);
}

void CustomerMgr::RemoveTargetGridId(int id) {
    _customerTradeGridIdDic.Remove(id);
}

}  // namespace fm
