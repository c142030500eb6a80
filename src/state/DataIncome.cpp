#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/grid/FarmGridMgr.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

namespace {

/// A production time that the bonuses have brought to nothing.
constexpr float kShortestProductTime = 0.1f;
constexpr float kSecondsPerMinute = 60;

}  // namespace

float Data::GetFarmProductTime(int farmId) {
    const FarmInfo& info = *GetFarmInfo(farmId);
    const float base = FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info.priceLv)->productTime;
    float time = base * (1 - GetManagerProductSpeed(farmId)) * (1 - GetFarmSpeedUpgradeAdd(farmId));
    const Ref<UIMainMenuPanel> mainScreen = UIMainMenuPanel::Current();
    if (mainScreen && mainScreen->isStockSpeed) time /= ValueClass::productionratio[0];
    time /= UIMainMenuPanel::tradeSpeed;
    return time > 0 ? time : kShortestProductTime;
}

float Data::GetFarmTradeTime(int farmId) {
    const FarmInfo& info = *GetFarmInfo(farmId);
    const float base = FarmGridMgr::Instance().GetTradeLevelConfig(farmId, info.tradeLv)->tradeTime;
    return base * (1 - GetOtherUpgradeAdd(CardIndex::kTradeTime));
}

double Data::GetFarmTrade(int farmId, int isVip) {
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const FarmPriceLevelConfig& level = *farms.GetPriceLvUpConfig(farmId, GetFarmInfo(farmId)->priceLv);
    const double mutiple = farms.GetPriceGradeConfig(farmId, level.grade)->mutiple;
    return level.price * mutiple * IGame::Multiple() * IGame::MultipleWorld(true) *
           (1 + GetFarmTradeUpgradeAdd(farmId)) * (1 + GetManagerTrade(farmId)) * isVip;
}

double Data::GetSaleMinFarm(int farmId) {
    if (!openList.Contains(farmId)) return 0;
    const Ptr<const int> outputLv = IGame::outputLv.Find(farmId);
    const int out = UpgradeOutput::Output[IGame::OutputRow(farmId, outputLv ? *outputLv : 0)];
    const float perMinute =
        kSecondsPerMinute / GetFarmProductTime(farmId) * static_cast<float>(out) * ValueClass::revenuedecay[0];
    return GetFarmTrade(farmId, 1) * perMinute * (1 + GetOtherUpgradeAdd(CardIndex::kIncomePerMinute));
}

void Data::UpdateSaleMin() {
    double total = 0;
    for (const auto& [farmId, info] : openList) total += GetSaleMinFarm(farmId);

    const Ref<TopFixedPanel> topBar = VoUIPage::GetPage<TopFixedPanel>();
    const double before = saleMin;
    saleMin = total;
    if (!topBar) return;
    // A rise is counted up for the player to see; a fall is merely shown.
    if (total > before) {
        topBar->UpdateSaleTween(before, total);
    } else {
        topBar->UpdateSale();
    }
}

void Data::UpdateSaleMinUI() {
    if (const Ref<TopFixedPanel> topBar = VoUIPage::GetPage<TopFixedPanel>()) topBar->UpdateSale();
}

namespace {

void PushToPlots(int farmId, const List<Ref<CropGridBase>>& plots) {
    const float time = Data::GetFarmProductTime(farmId);
    const double output = Data::GetFarmInfo(farmId)->output;
    for (const Ref<CropGridBase>& plot : plots) {
        if (plot) plot->SetProductTimeAndOuput(time, output);
    }
}

}  // namespace

void Data::UpdateCrop() {
    for (const auto& [farmId, plots] : CropMgr::Instance().GetGridDic()) PushToPlots(farmId, plots);
}

void Data::UpdateCropSpeedSingle(int farmId) {
    if (const auto plots = CropMgr::Instance().GetGridDic().Find(farmId)) PushToPlots(farmId, *plots);
}

}  // namespace fm
