/*
 * Answers yes-or-no rules from live game state, read through the managers' singletons at each
 * call, so nothing is kept here between calls. The farm rules fetch a farm first and settle the
 * case of none before they touch its fields. Rules that ask about money share one payment check,
 * and the two that concern more workers share the lookup of the next level.
 */
#include "state/conditions/ConditionRules.h"

#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/PlayerMgr.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

Ref<FarmInfo> FarmOf(int farmId) {
    return FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
}

bool CanPay(int costId, double costNum) {
    return PlayerMgr::Instance().CheckItemIsEnough(static_cast<Item>(costId), costNum);
}

/// The farm before exists and is not bought yet.
bool WaitsForTheFarmBefore(int farmId) {
    // With no farm before, this is false, so the first farm of a row is not held back.
    const Ref<FarmInfo> before = FarmOf(farmId - 1);
    return before && !before->isBuy;
}

/// The worker level after the farm's present one, if it exists and the player can pay for it.
bool CanPayNextWorkers(const FarmInfo& farm) {
    // A missing next level counts as one that cannot be paid, so rules built on this fail once the
    // levels run out.
    const auto next = FarmGridMgr::Instance().GetFarmerLevelConfig(farm.farmId, farm.farmerLv + 1);
    return next && CanPay(next->costId, next->costNum);
}

}  // namespace

bool FarmCanBuyCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> farm = FarmOf(needCheckFarmId);
    if (!farm) return true;
    return !WaitsForTheFarmBefore(needCheckFarmId) && !farm->isBuy;
}

bool ChannelCanBuyCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> farm = FarmOf(needCheckFarmId);
    return !farm || farm->isBuy;
}

bool FarmProductCanLvUpCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> farm = FarmOf(needCheckFarmId);
    return farm && CanPayNextWorkers(*farm);
}

bool CanRebirthCondition::MatchRule(int worldLevel) const {
    const auto world = GameDataManager::Instance().GetAllRebirthConfigs().Find(worldLevel);
    return world && CanPay(world->costId, world->costNum);
}

bool FirstCarHasSpawnCondition::MatchRule(int carCount) const {
    // The count must match exactly: with 1 asked for, the rule holds at one vehicle and fails
    // again at two.
    return CarMgr::Instance().GetCurSceneCarCount() == carCount;
}

bool FirstCustomerSpawnCondition::MatchRule(int customerCount) const {
    return CustomerMgr::Instance().GetCurSceneCustomerCount() == customerCount;
}

bool FirstCompleteTradeCondition::MatchRule() const {
    return PlayerMgr::Instance().isCustomerCompleteFirstTrade;
}

bool CheckCoinCanBuyFarmCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> farm = FarmOf(needCheckFarmId);
    if (!farm) return true;
    return !WaitsForTheFarmBefore(needCheckFarmId) && !farm->isBuy && CanPay(farm->buyCostId, farm->buyCostNum);
}

bool ProductionWarningCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> farm = FarmOf(needCheckFarmId);
    if (!farm || !CanPayNextWorkers(*farm)) return false;
    // A farm that sells nothing has nothing to warn of.
    const double sales = Data::GetSaleMinFarm(needCheckFarmId);
    // Testing the sales first keeps the division from a zero. Output of 30 against sales of 40
    // gives 0.75 and warns; output of 50 gives 1.25 and does not.
    return sales > 0 && FarmUIMgr::Instance().GetFarmProductTotalSpeed(farm) / sales <= 1;
}

bool FarmWaiterLvUpCondition::MatchRule(int farmId, int farmerLv) const {
    const Ref<FarmInfo> farm = FarmOf(farmId);
    return farm && farm->farmerLv >= farmerLv;
}

bool FarmProductSpeedLvUpCondition::MatchRule(int farmId, int waiterLv) const {
    const Ref<FarmInfo> farm = FarmOf(farmId);
    return farm && farm->waiterLv >= waiterLv;
}

bool CheckOneCanBuyFarmCondition::MatchRule(int needCheckFarmId) const {
    const Ref<FarmInfo> before = FarmOf(needCheckFarmId - 1);
    // Unlike in rules 0 and 7, a missing farm before makes this one fail.
    if (!before || !before->isBuy) return false;
    for (const Ref<FarmInfo>& farm : FarmGridMgr::Instance().GetFarmInfos()) {
        if (!farm || farm->farmId < needCheckFarmId || farm->isBuy) continue;
        // The first match in list order settles the answer, even when it cannot be bought; farms
        // after it are not looked at, however cheap.
        return FarmGridMgr::Instance().CheckIsCurWorldFarm(farm->farmId) && CanPay(farm->buyCostId, farm->buyCostNum);
    }
    return false;
}

bool CheckFirstChangeNameOverCondition::MatchRule() const {
    return !ChangeNameMgr::Instance().isFirstChange();
}

}  // namespace fm
