#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr double kPercent = 100;

/// A bonus of the VIP rows, which are in percent; one below nothing counts as nothing.
double PercentOf(float bonus) {
    return bonus > 0 ? bonus / kPercent : 0;
}

}  // namespace

double Data::GetFarmTrade(int farmId, int isVip) {
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const FarmInfo& info = *GetFarmInfo(farmId);
    const FarmPriceLevelConfig& level = *farms.GetPriceLvUpConfig(farmId, info.priceLv);
    const double mutiple = farms.GetPriceGradeConfig(farmId, level.grade)->mutiple;
    // The farm's VIP rows: its produce sells dearer, and each of its customers pays more for it.
    const double vip = (1 + PercentOf(info.addPriceProportion)) * (1 + PercentOf(info.vipCustomerProportion));
    return level.price * mutiple * IGame::Multiple() * IGame::MultipleWorld(true) *
           (1 + GetFarmTradeUpgradeAdd(farmId)) * (1 + GetManagerTrade(farmId)) * vip * isVip;
}

double Data::GetSaleMinFarm(int farmId) {
    if (!openList.Contains(farmId)) return 0;
    // Broken tables must not take the whole income with them: this farm alone earns nothing.
    const Ref<FarmInfo> info = GetFarmInfo(farmId);
    if (!info || !FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info->priceLv)) {
        Log::Error("Farm {} has no record or no row for its price level, so it earns nothing", farmId);
        return 0;
    }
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

}  // namespace fm
