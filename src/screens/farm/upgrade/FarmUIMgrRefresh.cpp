// The view refreshes of the farm level screens, one for each kind of level.

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "farm/crops/CropMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "state/Data.h"
#include "state/conditions/ConditionMgr.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/ItemMgr.h"

namespace fm {
namespace {

constexpr float kPercent = 100;

// Opens each refresh: without a record it logs, the refresh returns, and the view data keeps
// whatever figures it had.
bool HasRecord(const FarmInfo* info) {
    if (info) return true;
    Log::Error("没有农场数据！");
    return false;
}

std::string IconOf(int itemId) {
    return ItemMgr::Instance().GetItemIconNameById(itemId);
}

/// `limit` while `level` is below it, else -1.
int Missing(int level, int limit) {
    // Reaching the limit is enough: level 8 against limit 10 gives 10, level 10 against it gives
    // -1.
    return level < limit ? limit : -1;
}

/// Where one row of the VIP tab keeps its figures, and the bonus of its table that it shows.
template <class Config>
struct VipRow {
    // The table lookup is called through a member pointer, so another kind of row needs a
    // `FarmGridMgr` getter of exactly this form.
    Ptr<const Config> (FarmGridMgr::*config)(int farmId, int level) const;
    float Config::*bonus;
    int FarmGeneralizeData::*level;
    std::string FarmGeneralizeData::*desId;
    std::string FarmGeneralizeData::*nameId;
    float FarmGeneralizeData::*curBonus;
    float FarmGeneralizeData::*nextBonus;
    bool FarmGeneralizeData::*isMax;
    std::string FarmGeneralizeData::*costItem;
    double FarmGeneralizeData::*costNum;
};

// The initialisers here and in the two rows below must keep the order in which `VipRow` declares
// its members, or they do not compile.
constexpr VipRow<VipCustomerConfig> kVipCustomerRow{
    .config = &FarmGridMgr::GetVipCustomerConfig,
    .bonus = &VipCustomerConfig::addPurchasePower,
    .level = &FarmGeneralizeData::customerVipLv,
    .desId = &FarmGeneralizeData::customerVipDesId,
    .nameId = &FarmGeneralizeData::customerNameId,
    .curBonus = &FarmGeneralizeData::curAddPower,
    .nextBonus = &FarmGeneralizeData::nextAddPower,
    .isMax = &FarmGeneralizeData::customerLvIsMax,
    .costItem = &FarmGeneralizeData::customerLvUpCostItem,
    .costNum = &FarmGeneralizeData::customerLvUpCostNum,
};

// These are fields of the VIP tab. `FarmUpgradeData` also has a `farmerLvUpCostItem`, which
// belongs to the ordinary workers.
constexpr VipRow<VipFarmerConfig> kVipFarmerRow{
    .config = &FarmGridMgr::GetVipFarmerConfig,
    .bonus = &VipFarmerConfig::addTradeSpeed,
    .level = &FarmGeneralizeData::farmerVipLv,
    .desId = &FarmGeneralizeData::farmerVipDesId,
    .nameId = &FarmGeneralizeData::farmerNameId,
    .curBonus = &FarmGeneralizeData::curAddTradeSpeed,
    .nextBonus = &FarmGeneralizeData::nextAddTradeSpeed,
    .isMax = &FarmGeneralizeData::farmerLvIsMax,
    .costItem = &FarmGeneralizeData::farmerLvUpCostItem,
    .costNum = &FarmGeneralizeData::farmerLvUpCostNum,
};

// `cropNameId` is filled here from the strengthening table; the field of the same name on the
// upgrade tab comes from the crop's own config.
constexpr VipRow<CropStrengthenConfig> kCropStrengthenRow{
    .config = &FarmGridMgr::GetCropStrengthenConfig,
    .bonus = &CropStrengthenConfig::addCropPrice,
    .level = &FarmGeneralizeData::cropStrengthenLv,
    .desId = &FarmGeneralizeData::cropStrengthenDesId,
    .nameId = &FarmGeneralizeData::cropNameId,
    .curBonus = &FarmGeneralizeData::curStrengthenPrice,
    .nextBonus = &FarmGeneralizeData::nextStrengthenPrice,
    .isMax = &FarmGeneralizeData::cropStrengthenLvIsMax,
    .costItem = &FarmGeneralizeData::cropStrengthenLvUpCostItem,
    .costNum = &FarmGeneralizeData::cropStrengthenLvUpCostNum,
};

/// Fills one row of the VIP tab from its level's table row and the next; false when the level has no row.
template <class Config>
bool ShowVipRow(FarmGeneralizeData& data, const VipRow<Config>& row, int farmId, int level) {
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const auto cur = (farms.*row.config)(farmId, level);
    // Nothing has been written yet, so a missing row leaves all of this kind's figures as they
    // were, the max flag included. The caller logs it.
    if (!cur) return false;
    data.*row.level = level;
    data.*row.desId = cur->desId;
    data.*row.nameId = cur->nameId;
    data.*row.curBonus = (*cur).*row.bonus;
    const auto next = (farms.*row.config)(farmId, level + 1);
    // The top level is stored nowhere: a level is the last one when the table has no row after it.
    data.*row.isMax = !next;
    // Being at the top is no failure, so this returns true. The next bonus and the cost keep their
    // old values, and a reader must look at the max flag before it shows them.
    if (!next) return true;
    data.*row.nextBonus = (*next).*row.bonus;
    data.*row.costItem = IconOf(next->costId);
    data.*row.costNum = next->costNum;
    return true;
}

}  // namespace

// Must run before the worker and production speed refreshes of the same farm, because they compare
// produce with the `saleSpeed` stored here.
bool FarmUIMgr::UpdatePriceData(const FarmInfo* info) {
    if (!HasRecord(info)) return false;
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    FarmUpgradeData& data = _data.farmUpgradeData;

    // The flag is set before the present level's row is looked up, so it changes even when that
    // row is missing and the rest is left alone.
    const auto next = farms.GetPriceLvUpConfig(info->farmId, info->priceLv + 1);
    data.priceIsMaxLv = !next;
    const auto cur = farms.GetPriceLvUpConfig(info->farmId, info->priceLv);
    if (!cur) {
        Log::Error("没有找到农场单价等级配置，farmId和priceLv分别为：{} {}", info->farmId, info->priceLv);
        return false;
    }
    data.saleIconName = IconOf(info->sellItemId);
    data.saleSpeed = Data::GetSaleMinFarm(info->farmId);
    data.salesIsBad = CheckSalesIsBad(info->farmId, data.saleSpeed);

    // A missing crop costs only the icon and the name; the price, cost and progress below are
    // still refreshed.
    if (const auto crop = CropMgr::Instance().GetCropConfigByCropId(info->outputCropId)) {
        data.cropIconName = crop->flyIcon;
        data.cropNameId = crop->nameId;
    } else {
        Log::Error("没有找到农作物配置，cropId为：{}", info->outputCropId);
    }
    data.priceLv = info->priceLv;
    data.cropDesId = cur->desId;
    // What a sale pays now and after the next level, so that the farm page does not show two zeros.
    data.curPrice = cur->price;
    // At the top level these fields are skipped and may still hold another farm's figures, so
    // `priceIsMaxLv` decides whether they mean anything.
    if (next) {
        data.nextPrice = next->price;
        data.priceFarmerLimitLv = Missing(info->farmerLv, next->farmerLvLimit);
        data.priceLvUpCostItem = IconOf(next->costId);
        // The item comes from the next level's row but the amount comes from `Data`, unlike the
        // other kinds of level, which take both from the row.
        data.priceLvUpNum = Data::GetFarmUpgradePrice(info->farmId);
    }
    // The record's level and grade must already agree. If the grade ends at 25, starts after 10
    // and the level is 26, the result is 16 / 15, more than a full bar.
    data.curPriceLvProgress = GetPriceLvProgress(info, info->priceLv);

    if (const auto grade = farms.GetPriceGradeConfig(info->farmId, info->priceGrade)) {
        // The first grade has none before it to divide by, so it shows its own multiple. Later
        // grades show the step: a multiple of 6 after one of 2 gives 3.
        if (info->priceGrade <= 1) {
            data.curIncomeMutiple = grade->mutiple;
        } else if (const auto before = farms.GetPriceGradeConfig(info->farmId, info->priceGrade - 1)) {
            data.curIncomeMutiple = grade->mutiple / before->mutiple;
        }
    } else {
        Log::Error("没有找到单价阶段等级配置，farmId和grade分别为：{}  {}", info->farmId, info->priceGrade);
    }
    if (!next) {
        Log::Message("没有找到单价阶段等级配置，farmId：{}", info->farmId);
    } else if (const auto nextGrade = farms.GetPriceGradeConfig(info->farmId, next->grade)) {
        data.nextIncomeMutiple = nextGrade->mutiple;
    }
    return false;
}

void FarmUIMgr::UpdateWaiterData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    FarmUpgradeData& data = _data.farmUpgradeData;
    // The count comes from the list of receptionists, while the next row is found by `waiterLv`;
    // the two are separate values of the record.
    data.waiterCount = info->waiterIds.Count();
    const auto next = FarmGridMgr::Instance().GetWaiterLevelConfig(info->farmId, info->waiterLv + 1);
    data.waiterIsMaxLv = !next;
    if (!next) return;
    // A parameter that is no number is a broken table; it counts as no limit.
    const auto parsed = ParseInt(next->conditionParm);
    if (!parsed)
        Log::Error("The condition parameter of receptionist level row {} is no whole number: {}", next->id,
                   next->conditionParm);
    const int parameter = parsed.value_or(0);
    // The row names its own condition, so whether the limit is met is asked of `ConditionMgr` and
    // not compared here.
    const bool met = ConditionMgr::Instance().MatchRuleByConditionId(next->conditionId, info->farmId, parameter);
    data.farmerLimitLv = met ? -1 : parameter;
    data.waiterLvUpCostItem = IconOf(next->costId);
    data.waiterLvUpNum = next->costNum;
}

void FarmUIMgr::UpdateTradeTimeData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    FarmUpgradeData& data = _data.farmUpgradeData;
    data.tradeLv = info->tradeLv;
    data.tradeTime = info->tradeTime;
    const auto next = FarmGridMgr::Instance().GetTradeLevelConfig(info->farmId, info->tradeLv + 1);
    const float nextTime = FarmGridMgr::GetTradeTimeByLv(*info, next);
    data.tranIsMaxLv = !next;
    // The bar is measured against one constant for all farms, not against the rows in this farm's
    // table. The casts keep the fraction: level 5 of 20 would give 0.25.
    data.curTradeLvProgress = static_cast<float>(info->tradeLv) / static_cast<float>(GameConst::farmTradeMaxLv);
    // Cleared first, so that the early return below shows no gain instead of the last farm's
    // percent.
    data.tranSpeedChangeNum = 0;
    // A time of -1 is treated like a missing level: the cost and the percent are not filled in.
    if (!next || nextTime == -1) return;
    data.tranLvUpCostItem = IconOf(next->costId);
    data.tranLvUpNum = next->costNum;
    if (info->tradeTime != 0) {
        // Whole percent, cut and not rounded: from 8 seconds to 7 is 1 * 100 / 8 = 12.5, shown as
        // 12. The test above keeps a zero trade time from being divided by.
        data.tranSpeedChangeNum = std::trunc((info->tradeTime - nextTime) * kPercent / info->tradeTime);
    }
}

void FarmUIMgr::UpdateFarmerData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    FarmUpgradeData& data = _data.farmUpgradeData;
    data.farmerCount = info->farmerLv;
    data.productTotalSpeed = GetFarmProductTotalSpeed(info);
    // Compares with the `saleSpeed` already in the view data, not with one worked out from `info`,
    // so that value must belong to the same farm.
    data.productIsBad = CheckProductIsBad(data.productTotalSpeed);
    const auto next = FarmGridMgr::Instance().GetFarmerLevelConfig(info->farmId, info->farmerLv + 1);
    data.farmerIsMaxLv = !next;
    // From here on the values depend on the next row; at the top level both limits and the cost
    // stay as they were.
    if (!next) return;
    data.priceLimitLv = Missing(info->priceLv, next->priceLvLimit);
    data.waiterLimitLv = Missing(info->waiterLv, next->waiterLvLimit);
    data.farmerLvUpCostItem = IconOf(next->costId);
    data.farmerLvUpNum = next->costNum;
}

void FarmUIMgr::UpdateProductSpeedData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    FarmUpgradeData& data = _data.farmUpgradeData;
    data.productIcon = IconOf(info->sellItemId);
    // The total depends on workers and production time alike, so `UpdateFarmerData` and this
    // method both write it, along with the flag that follows from it.
    data.productTotalSpeed = GetFarmProductTotalSpeed(info);
    data.productIsBad = CheckProductIsBad(data.productTotalSpeed);
    data.curProductSpeed = info->productTime;
    const auto next = FarmGridMgr::Instance().GetProductSpeedLevelConfig(info->farmId, info->productSpeedLv + 1);
    data.productSpeedIsMaxLv = !next;
    // The number of levels is asked for without a farm id, so all farms share one scale. Zero
    // levels give an empty bar instead of a division by zero.
    const int levels = Data::GetFarmSpeedMax();
    data.curProductSpeedLvProgress =
        levels == 0 ? 0.0f : static_cast<float>(info->productSpeedLv) / static_cast<float>(levels);
    if (!next) return;
    data.productSpeedLvUpCostItem = IconOf(next->costId);
    data.productSpeedLvUpNum = next->costNum;
}

void FarmUIMgr::UpdateVipCustomerData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    if (!ShowVipRow(_data.farmGeneralizeData, kVipCustomerRow, info->farmId, info->vipCustomerLv)) {
        Log::Error("没有找到VIP顾客等级配置，farmId和vipCustomerLv分别为：{} {}", info->farmId, info->vipCustomerLv);
    }
}

void FarmUIMgr::UpdateVipFarmerData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    if (!ShowVipRow(_data.farmGeneralizeData, kVipFarmerRow, info->farmId, info->vipFarmerLv)) {
        Log::Error("没有找到VIP员工等级配置，farmId和vipFarmerLv分别为：{} {}", info->farmId, info->vipFarmerLv);
    }
}

void FarmUIMgr::UpdateCropStrengthenData(const FarmInfo* info) {
    if (!HasRecord(info)) return;
    if (!ShowVipRow(_data.farmGeneralizeData, kCropStrengthenRow, info->farmId, info->cropStrengthenLv)) {
        Log::Error("没有找到农作物研究等级配置，farmId和cropStrengthenLv分别为：{} {}", info->farmId,
                   info->cropStrengthenLv);
    }
}

}  // namespace fm
