/*
 * Handles the farm page's requests: opening it, changing tabs and buying levels. Most purchases go
 * through BuyNextLevel, which finds the next configuration row, charges its cost and raises a
 * success event; the handler then refreshes the view data in FarmUIMgr and sends an analytics
 * record. The price level differs, as it is paid for before its request arrives. Pages receive a
 * pointer to the manager's data, so the data is refreshed before a page is shown. Listeners added
 * by InitListener stay until OnCloseGame removes them.
 */
#include "screens/farm/upgrade/FarmUICtrl.h"

#include "engine/core/Time.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kCostTag = "FarmUIPanel";
constexpr double kMillisecondsPerSecond = 1000;

// The three VIP kinds as "farm_promote_new" numbers them.
constexpr int kPromoteCustomer = 1;
constexpr int kPromoteFarmer = 2;
constexpr int kPromoteCrop = 3;

Ref<FarmInfo> FarmOf(int farmId) {
    return FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
}

/// Pays for a level, as its row asks.
template <class Row>
bool Charge(const Row& row) {
    // Item and amount come from the same row, so each level can name its own currency.
    // BuyNextLevel takes false as a refusal and stops.
    return PlayerMgr::Instance().CostItem(static_cast<Item>(row.costId), row.costNum, kCostTag);
}

void RefreshSaleSpeed() {
    MainMenuUIEvent::refreshSaleSpeedUI.Raise();
}

/// Finds the farm's next level of one kind, checks that it may be bought, charges it and announces it; the farm once
/// it is paid for, or null.
template <class Config, class Allowed>
Ref<FarmInfo> BuyNextLevel(int farmId, Ptr<const Config> (FarmGridMgr::*config)(int farmId, int level) const,
                           int FarmInfo::*level, Event<int>& bought, Allowed allowed) {
    const Ref<FarmInfo> info = FarmOf(farmId);
    if (!info) return nullptr;
    // The row wanted is the one above the present level: a farm at level 4 asks for row 5. A null
    // row means there is nothing to buy.
    const auto next = (FarmGridMgr::Instance().*config)(farmId, (*info).*level + 1);
    // The order matters: the charge comes last, so a missing row or an unmet condition costs the
    // player nothing.
    if (!next || !allowed(*info, *next) || !Charge(*next)) return nullptr;
    // Nothing in this function writes the new level; that is left to the listeners of the success
    // event, which is raised once the payment has gone through.
    bought.Raise(farmId);
    // The callers read levels from this same object afterwards, so they see what the listeners
    // have made of it.
    return info;
}

template <class Config>
Ref<FarmInfo> BuyNextLevel(int farmId, Ptr<const Config> (FarmGridMgr::*config)(int farmId, int level) const,
                           int FarmInfo::*level, Event<int>& bought) {
    // For kinds with no condition beyond a next row and its price: the test passes every time,
    // leaving the charge to decide.
    return BuyNextLevel(farmId, config, level, bought, [](const FarmInfo&, const Config&) { return true; });
}

/// Brings the page's data for those kinds up to the farm, and has the level-up effect played.
template <class... Views>
void ShowLevels(FarmUIMgr& mgr, const FarmInfo& info, Views... views) {
    ((mgr.*views)(&info), ...);
    // Left set until a page plays the effect and clears the flag, as FarmGeneralizePanel does in
    // Active.
    mgr.SetIsShowLvUpEffect(true);
}

}  // namespace

FarmUICtrl::FarmUICtrl() : _mgr(FarmUIMgr::Instance()) {
    InitListener();
}

void FarmUICtrl::Init() {
    InitListener();
}

void FarmUICtrl::InitListener() {
    FarmUIEvent::onBtnTabClick.Add(this, &FarmUICtrl::OnBtnTabClick);
    FarmUIEvent::onPanelClose.Add(this, &FarmUICtrl::OnPanelClose);
    FarmUIEvent::onShowFarmUIPanel.Add(this, &FarmUICtrl::ShowUI);
    FarmUIEvent::onPriceLvUp.Add(this, &FarmUICtrl::OnLvUpFarmPrice);
    FarmUIEvent::onWaiterLvUp.Add(this, &FarmUICtrl::OnLvUpWaiter);
    FarmUIEvent::onTradeLvUp.Add(this, &FarmUICtrl::OnLvUpTradeTime);
    FarmUIEvent::onFarmerLvUp.Add(this, &FarmUICtrl::OnLvUpFarmFarmer);
    FarmUIEvent::onProductSpeedLvUp.Add(this, &FarmUICtrl::OnLvUpFarmProductSpeed);
    FarmUIEvent::onCustomerVipLvUp.Add(this, &FarmUICtrl::OnLvUpVipCustomer);
    FarmUIEvent::onFarmerVipLvUp.Add(this, &FarmUICtrl::OnLvUpVipFarmer);
    FarmUIEvent::onCropStrengthenLvUp.Add(this, &FarmUICtrl::OnLvUpCropStrengthen);
}

void FarmUICtrl::OnCloseGame() {
    RemoveListener();
}

void FarmUICtrl::RemoveListener() {
    // Mirrors InitListener pair by pair. A handler added there needs its line here too, or the
    // event would go on calling this controller after the game has closed.
    FarmUIEvent::onBtnTabClick.Remove(this, &FarmUICtrl::OnBtnTabClick);
    FarmUIEvent::onPanelClose.Remove(this, &FarmUICtrl::OnPanelClose);
    FarmUIEvent::onShowFarmUIPanel.Remove(this, &FarmUICtrl::ShowUI);
    FarmUIEvent::onPriceLvUp.Remove(this, &FarmUICtrl::OnLvUpFarmPrice);
    FarmUIEvent::onWaiterLvUp.Remove(this, &FarmUICtrl::OnLvUpWaiter);
    FarmUIEvent::onTradeLvUp.Remove(this, &FarmUICtrl::OnLvUpTradeTime);
    FarmUIEvent::onFarmerLvUp.Remove(this, &FarmUICtrl::OnLvUpFarmFarmer);
    FarmUIEvent::onProductSpeedLvUp.Remove(this, &FarmUICtrl::OnLvUpFarmProductSpeed);
    FarmUIEvent::onCustomerVipLvUp.Remove(this, &FarmUICtrl::OnLvUpVipCustomer);
    FarmUIEvent::onFarmerVipLvUp.Remove(this, &FarmUICtrl::OnLvUpVipFarmer);
    FarmUIEvent::onCropStrengthenLvUp.Remove(this, &FarmUICtrl::OnLvUpCropStrengthen);
}

// The price: already paid.

void FarmUICtrl::OnLvUpFarmPrice(int farmId) {
    const Ref<FarmInfo> info = FarmOf(farmId);
    if (!info) return;
    // The row is looked up just to confirm that a next level exists; its cost is not charged here.
    if (!FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info->priceLv + 1)) return;
    FarmUIEvent::onPriceLvUpSuccess.Raise(farmId);
    // A copy, taken before UpdatePriceData can replace the icon name. A reference would compare
    // the new name with itself below and never find a change.
    const std::string iconBefore = _mgr.GetData().farmUpgradeData.cropIconName;
    _mgr.UpdatePriceData(&*info);
    // Worker levels are gated by the price level, as OnLvUpFarmFarmer shows, so their data is
    // refreshed along with it.
    _mgr.UpdateFarmerData(&*info);
    _mgr.SetIsShowLvUpEffect(true);
    // The icon effect is asked for when this level brought a different crop icon, and switched off
    // otherwise.
    _mgr.SetIsShowCropIconChangeEffect(iconBefore != _mgr.GetData().farmUpgradeData.cropIconName);
    RefreshSaleSpeed();
}

// The other kinds: each finds its next row, charges it and has it applied.

void FarmUICtrl::OnLvUpWaiter(int farmId) {
    const Ref<FarmInfo> info =
        BuyNextLevel(farmId, &FarmGridMgr::GetWaiterLevelConfig, &FarmInfo::waiterLv, FarmUIEvent::onWaiterLvUpSuccess);
    // Null covers an unknown farm, a missing next row and a refused charge. No success event was
    // raised in these cases, so there is nothing to refresh or record.
    if (!info) return;
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateWaiterData, &FarmUIMgr::UpdatePriceData, &FarmUIMgr::UpdateFarmerData);
    // The page is shown again after the data is updated, which makes it draw the new level.
    ShowPanel(FarmUIPanelTab::Upgrade);
    RefreshSaleSpeed();
    // Sent last, so the record carries the levels as they stand after the purchase.
    EventUpgradeFarm(*info, "saler_num");
}

void FarmUICtrl::OnLvUpTradeTime(int farmId) {
    const Ref<FarmInfo> info =
        BuyNextLevel(farmId, &FarmGridMgr::GetTradeLevelConfig, &FarmInfo::tradeLv, FarmUIEvent::onTradeLvUpSuccess);
    if (!info) return;
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateTradeTimeData, &FarmUIMgr::UpdatePriceData, &FarmUIMgr::UpdateFarmerData);
    ShowPanel(FarmUIPanelTab::Upgrade);
    RefreshSaleSpeed();
    EventUpgradeFarm(*info, "saler_speed");
}

void FarmUICtrl::OnLvUpFarmFarmer(int farmId) {
    // A worker waits for the price and receptionist levels that its row asks for.
    const auto reached = [](const FarmInfo& info, const auto& next) {
        // Both limits must be met. If the next row asks for price level 10 and waiter level 2, a
        // farm at 10 and 1 is turned down before any charge.
        return info.priceLv >= next.priceLvLimit && info.waiterLv >= next.waiterLvLimit;
    };
    const Ref<FarmInfo> info = BuyNextLevel(farmId, &FarmGridMgr::GetFarmerLevelConfig, &FarmInfo::farmerLv,
                                            FarmUIEvent::onFarmerLvUpSuccess, reached);
    if (!info) return;
    // The waiter and price data are refreshed as well, as for the other levels on this tab that
    // affect one another's display.
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateFarmerData, &FarmUIMgr::UpdateWaiterData, &FarmUIMgr::UpdatePriceData);
    ShowPanel(FarmUIPanelTab::Upgrade);
    EventUpgradeFarm(*info, "farmer_num");
}

void FarmUICtrl::OnLvUpFarmProductSpeed(int farmId) {
    const Ref<FarmInfo> info = BuyNextLevel(farmId, &FarmGridMgr::GetProductSpeedLevelConfig, &FarmInfo::productSpeedLv,
                                            FarmUIEvent::onProductSpeedLvUpSuccess);
    if (!info) return;
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateProductSpeedData, &FarmUIMgr::UpdatePriceData,
               &FarmUIMgr::UpdateFarmerData);
    RefreshSaleSpeed();
    // Crop data is brought up to date before the page is shown; OnLvUpVipFarmer makes the same
    // call for its own levels.
    Data::UpdateCrop();
    ShowPanel(FarmUIPanelTab::Upgrade);
    EventUpgradeFarm(*info, "farmer_speed");
}

void FarmUICtrl::OnLvUpVipCustomer(int farmId) {
    const Ref<FarmInfo> info = BuyNextLevel(farmId, &FarmGridMgr::GetVipCustomerConfig, &FarmInfo::vipCustomerLv,
                                            FarmUIEvent::onCustomerVipLvUpSuccess);
    if (!info) return;
    // No page is shown for the VIP kinds and crop research: FarmGeneralizePanel redraws its rows
    // itself once the event returns.
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateVipCustomerData);
    EventUpgradeVip(farmId, kPromoteCustomer, info->vipCustomerLv);
}

void FarmUICtrl::OnLvUpVipFarmer(int farmId) {
    const Ref<FarmInfo> info = BuyNextLevel(farmId, &FarmGridMgr::GetVipFarmerConfig, &FarmInfo::vipFarmerLv,
                                            FarmUIEvent::onFarmerVipLvUpSuccess);
    if (!info) return;
    // Runs before ShowLevels, so whatever it changes is in place when the page's data is rebuilt.
    Data::UpdateCrop();
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateVipFarmerData, &FarmUIMgr::UpdatePriceData, &FarmUIMgr::UpdateFarmerData);
    RefreshSaleSpeed();
    EventUpgradeVip(farmId, kPromoteFarmer, info->vipFarmerLv);
}

void FarmUICtrl::OnLvUpCropStrengthen(int farmId) {
    const Ref<FarmInfo> info = BuyNextLevel(farmId, &FarmGridMgr::GetCropStrengthenConfig, &FarmInfo::cropStrengthenLv,
                                            FarmUIEvent::onCropStrengthenLvUpSuccess);
    if (!info) return;
    ShowLevels(_mgr, *info, &FarmUIMgr::UpdateCropStrengthenData, &FarmUIMgr::UpdatePriceData,
               &FarmUIMgr::UpdateFarmerData);
    RefreshSaleSpeed();
    EventUpgradeVip(farmId, kPromoteCrop, info->cropStrengthenLv);
}

// The older farm page.

void FarmUICtrl::ShowUI(int farmId) {
    // Must come first, because OnBtnTabClick and the update methods take the farm from the
    // manager, not from a parameter.
    _mgr.SetFarmId(farmId);
    // Real time in seconds becomes milliseconds: 12.5 is stored as 12500.
    _mgr.SetUIOpenTick(Time::Real() * kMillisecondsPerSecond);
    const Ref<FarmInfo> info = FarmOf(farmId);
    if (info) _mgr.SetFarmNameId(info->farmNameId);
    OnBtnTabClick(FarmUIPanelTab::Upgrade);
    // Opening a known farm sends two records, "manager" from the tab change above and then "show".
    if (info) EventUpgradeFarm(*info, "show");
}

void FarmUICtrl::OnBtnTabClick(FarmUIPanelTab tab) {
    _mgr.SetCurBtnTab(tab);
    // Just the chosen tab's data is rebuilt, and before ShowPanel, so the page does not draw old
    // figures. The None tab rebuilds nothing.
    if (tab == FarmUIPanelTab::Upgrade) UpdateUpgradeData();
    if (tab == FarmUIPanelTab::Generalize) UpdateGeneralizeData();
    ShowPanel(tab);
    const Ref<FarmInfo> info = FarmOf(_mgr.GetFarmId());
    if (!info) return;
    switch (tab) {
        case FarmUIPanelTab::None: EventUpgradeFarm(*info, "hide"); break;
        case FarmUIPanelTab::Upgrade: EventUpgradeFarm(*info, "manager"); break;
        case FarmUIPanelTab::Generalize: EventUpgradeFarm(*info, "promote"); break;
    }
}

void FarmUICtrl::OnPanelClose() {
    // Forgets the tab without showing a page or sending a record, unlike OnBtnTabClick with None,
    // which does both.
    _mgr.SetCurBtnTab(FarmUIPanelTab::None);
}

void FarmUICtrl::ShowPanel(FarmUIPanelTab tab) {
    // The page gets the address of the manager's data, not a copy. Later updates therefore reach
    // an open page without being passed again, and the data must outlive the page.
    VoUIPage::ShowPage<FarmUIPanel>(PageData(&_mgr.GetData()), static_cast<int>(tab));
}

void FarmUICtrl::UpdateUpgradeData() {
    const Ref<FarmInfo> info = FarmOf(_mgr.GetFarmId());
    // Without a farm the view data keeps its earlier contents.
    if (!info) return;
    _mgr.UpdatePriceData(&*info);
    _mgr.UpdateWaiterData(&*info);
    _mgr.UpdateTradeTimeData(&*info);
    _mgr.UpdateFarmerData(&*info);
    _mgr.UpdateProductSpeedData(&*info);
}

void FarmUICtrl::UpdateGeneralizeData() {
    const Ref<FarmInfo> info = FarmOf(_mgr.GetFarmId());
    if (!info) return;
    _mgr.UpdateVipCustomerData(&*info);
    _mgr.UpdateVipFarmerData(&*info);
    _mgr.UpdateCropStrengthenData(&*info);
}

// Analytics.

void FarmUICtrl::EventUpgradeFarm(const FarmInfo& farmInfo, const std::string& type) {
    KelAnalystic::Properties properties;
    // The property names do not match the fields one to one: "farm_lev" is the price level,
    // "sales_num" the waiter level, "sales_lev" the trade level and "farmer_lev" the product speed
    // level. Renaming a field must leave these keys alone, or the records would no longer line up.
    properties["btn_pos"] = type;
    properties["farm_name"] = Data::GetFarmEventName(farmInfo.farmId);
    properties["farm_lev"] = std::to_string(farmInfo.priceLv);
    properties["sales_num"] = std::to_string(farmInfo.waiterLv);
    properties["sales_lev"] = std::to_string(farmInfo.tradeLv);
    properties["farmer_num"] = std::to_string(farmInfo.farmerLv);
    properties["farmer_lev"] = std::to_string(farmInfo.productSpeedLv);
    // This key carries the current world's id, not a level of the farm.
    properties["birth_lev"] = std::to_string(IGame::worldIdCur);
    KelAnalystic::Analystic("farm_upgrade_real", properties);
}

void FarmUICtrl::EventUpgradeVip(int farmId, int index, int lv) {
    KelAnalystic::Properties properties;
    properties["farm_name"] = Data::GetFarmEventName(farmId);
    // The kind is sent as its number: a VIP worker purchase that reaches level 3 sends position
    // "2" and level "3".
    properties["promote_pos"] = std::to_string(index);
    properties["promote_lev"] = std::to_string(lv);
    KelAnalystic::Analystic("farm_promote_new", properties);
}

}  // namespace fm
