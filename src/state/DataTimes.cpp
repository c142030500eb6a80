/*
 * Works out how long growing and selling take on a farm, and hands the growing time and the output
 * to its plots. The plots are told by a push, so a change of level or bonus reaches them through
 * UpdateCrop or UpdateCropSpeedSingle. The farm's record is read without a check, so these
 * functions need a farm that exists.
 */
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

namespace {

/// A production time that the bonuses have brought to nothing.
constexpr float kShortestProductTime = 0.1f;

}  // namespace

float Data::GetFarmProductTime(int farmId) {
    const FarmInfo& info = *GetFarmInfo(farmId);
    const float base = FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info.priceLv)->productTime;
    // The bonuses multiply: a base of 10 seconds with 0.2 and 0.5 gives 10 * 0.8 * 0.5 = 4
    // seconds, not 3.
    float time = base * (1 - GetManagerProductSpeed(farmId)) * (1 - GetFarmSpeedUpgradeAdd(farmId));
    const Ref<UIMainMenuPanel> mainScreen = UIMainMenuPanel::Current();
    if (mainScreen && mainScreen->isStockSpeed) time /= ValueClass::productionratio[0];
    time /= UIMainMenuPanel::tradeSpeed;
    // GetSaleMinFarm divides by this time, so the 0 that a bonus of 1 gives must not get through.
    return time > 0 ? time : kShortestProductTime;
}

float Data::GetFarmTradeTime(int farmId) {
    const FarmInfo& info = *GetFarmInfo(farmId);
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    // With the farm's star workers, as the farm window shows it.
    const float base = FarmGridMgr::GetTradeTimeByLv(info, farms.GetTradeLevelConfig(farmId, info.tradeLv));
    return base * (1 - GetOtherUpgradeAdd(CardIndex::kTradeTime));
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
