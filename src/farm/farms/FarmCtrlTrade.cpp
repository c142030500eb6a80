#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/crops/CropMgr.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmCtrl.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "shop/boosts/VipTradeMgr.h"
#include "state/Data.h"
#include "state/items/AttributeMgr.h"
#include "state/items/PlayerMgr.h"
#include "traffic/paths/IdlePoint.h"

// The sale, the lines' counter, and the level-ups as the scene sees them.

namespace fm {
namespace {

constexpr float kTradeSoundVolume = 0.24f;
constexpr float kGoodHandDelay = 0.8f;
/// Of the lucky-sale chance, which is in percent.
constexpr int kChanceRange = 100;
/// Every trade takes this long while the trade boost runs.
constexpr float kBoostedTradeTime = 0.5f;

}  // namespace

void FarmCtrl::OnTradeComplete(int customerGUID, int farmId) {
    int place = -1;
    const int gridId = _mgr->GetGridIdFromQueueDicByGUID(customerGUID, place);
    const List<int> remaining = _mgr->RemoveCustomerFromQueueDic(customerGUID);
    GameEvent::doRefreshFarmGridQueue.Raise(gridId, place, remaining);

    auto& customers = CustomerMgr::Instance();
    const Ref<Customer> customer = customers.GetCustomerByGUID(customerGUID);
    // Served now: it must not be served again from the waiting list.
    if (customer) customers.StopWaiting(*customer);

    const Ref<FarmInfo> info = _mgr->GetFarmInfoByGridId(gridId);
    if (!info) return;

    const int roll = Random::Game().Range(0, kChanceRange);
    const bool isDouble = Data::GetManagerVipRandom(farmId) > static_cast<float>(roll);
    const double amount = Data::GetFarmTrade(info->farmId, isDouble ? 2 : 1);
    PlayerMgr::Instance().AddItem(static_cast<Item>(info->sellItemId), amount, ItemGetType::Normal);
    AudioController::Instance().SoundPlay(AudioName::TradeComplete, kTradeSoundVolume);
    AttributeMgr::Instance().AddAttributeValue(BuildType::Farm, info->farmId, AttributeType::WorkTimes, 1);

    if (!customer) return;
    if (const auto bubbles = BubbleMgr::Current()) bubbles->ShowMoney(amount, customer->node->Position(), isDouble);
    if (!isDouble) return;
    // A pooled customer may be on another visit by then; `After` drops the step in that case.
    customer->After(kGoodHandDelay, [customer] {
        if (customer) customer->ShowBubble(bubbleType::goodHand);
    });
}

void FarmCtrl::OnCustomerArriveFarmGrid(int customerGUID) {
    int place = -1;
    const int gridId = _mgr->GetGridIdFromQueueDicByGUID(customerGUID, place);
    const Ref<FarmInfo> info = gridId < 0 ? nullptr : _mgr->GetFarmInfoByGridId(gridId);
    if (!info) return;

    if (_mgr->CheckCanTradeInFarmGrid(customerGUID, 1)) {
        const float seconds = VipTradeMgr::vipTradeIsOpen ? kBoostedTradeTime : Data::GetFarmTradeTime(info->farmId);
        GameEvent::onTradeStart.Raise(customerGUID, seconds);
    }
    auto& customers = CustomerMgr::Instance();
    const Ref<Customer> customer = customers.GetCustomerByGUID(customerGUID);
    if (!customer) return;
    // One whose produce is already flying is served; listing it again would serve it twice.
    if (!customer->isBeingServed) customers.AddWaitting(gridId, customer);
    LookAtPlaceAhead(customerGUID, gridId, place);
}

void FarmCtrl::LookAtPlaceAhead(int customerGUID, int gridId, int place) {
    const auto points = IdlePoint::idlePoint.Find(gridId);
    if (!points || place <= 0 || place >= points->Count()) return;
    const Ref<Customer> customer = CustomerMgr::Instance().GetCustomerByGUID(customerGUID);
    if (!customer) return;
    const Ref<Node> figure = customer->node;
    Vec3 ahead = (*points)[place - 1];
    ahead.y = figure->Position().y;
    const Vec3 direction = ahead - figure->Position();
    if (glm::dot(direction, direction) <= 0) return;
    figure->SetRotation(LookRotation(glm::normalize(direction)));
}

// Level-ups: the farm model has applied the level; here the scene follows.

void FarmCtrl::DoLvUpFarmPrice(int farmId) {
    const bool modelChanged = _mgr->DoFarmPriceLvUp(farmId);
    const auto info = _mgr->GetFarmInfoByFarmId(farmId);
    if (!info || !_mgr->IsExistFarmGrid(info->gridId)) return;
    if (modelChanged) OnCreateFarm(info->gridId);
    CropMgr::Instance().UpdateFlyIcon(info->gridId, info->outputCropId);
}

void FarmCtrl::DoLvUpWaiter(int farmId) {
    _mgr->DoLvUpWaiter(farmId);
    const auto info = _mgr->GetFarmInfoByFarmId(farmId);
    if (!info || !_mgr->IsExistFarmGrid(info->gridId)) return;
    // Entries of receptionists that went with an earlier object of the farm read as null here.
    if (const auto waiters = _mgr->GetWaiterLstByGridId(info->gridId)) {
        while (!waiters->empty()) {
            if (const Ref<Node> waiter = waiters->back()) waiter->DestroyNow();
            waiters->pop_back();
        }
    }
    SpawnWaiters(*info, info->waiterIds.Count());
}

void FarmCtrl::DoLvUpTradeTime(int farmId) {
    _mgr->DoLvUpFarmTradeTime(farmId);
}

void FarmCtrl::DoLvUpFarmFarmer(int farmId) {
    _mgr->DoLvUpFarmer(farmId);
    const auto info = _mgr->GetFarmInfoByFarmId(farmId);
    if (info && _mgr->IsExistFarmGrid(info->gridId)) GameEvent::onRefreshFarmer.Raise(info->gridId);
}

void FarmCtrl::DoLvUpFarmProductSpeed(int farmId) {
    _mgr->DoLvUpProductSpeed(farmId);
}

// The VIP customers and the rich soil raise what a sale pays, and with it the income shown.

void FarmCtrl::DoLvUpVipCustomer(int farmId) {
    _mgr->DoLvUpVipCustomer(farmId);
    Data::UpdateSaleMin();
}

void FarmCtrl::DoLvUpVipFarmer(int farmId) {
    _mgr->DoLvUpVipFarmer(farmId);
}

void FarmCtrl::DoLvUpVipCropStrengthen(int farmId) {
    _mgr->DoLvUpCropStrengthen(farmId);
    Data::UpdateSaleMin();
}

}  // namespace fm
