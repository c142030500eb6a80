/*
 * Answers questions about farms: which table row belongs to a farm and level, which record belongs
 * to an id, and whether a farm is in the present world. Rows are fetched through `GameDataManager`
 * on each call, and none of these lookups changes a record.
 */
#include "farm/grid/FarmGridMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {

Ptr<const FarmPriceLevelConfig> FarmGridMgr::GetPriceLvUpConfig(int farmId, int Lv) const {
    return GameDataManager::Instance().GetAllFarmPriceLevelConfig().Find(FarmLevelKey(farmId, Lv));
}

Ptr<const FarmPriceGradeConfig> FarmGridMgr::GetPriceGradeConfig(int farmId, int grade) const {
    auto config = GameDataManager::Instance().GetAllFarmPriceGradeConfig().Find(FarmLevelKey(farmId, grade));
    // "No price grade row for the farm"
    if (!config) Log::Error("没有找到农场单价阶段等级配置，farmId为： {}   grade等级为： {}", farmId, grade);
    return config;
}

Ptr<const FarmTradeLevelConfig> FarmGridMgr::GetTradeLevelConfig(int farmId, int Lv) const {
    auto config = GameDataManager::Instance().GetAllFarmTradeTimeLevelConfig().Find(FarmLevelKey(farmId, Lv));
    // "At the highest level, or no trade-time row for the farm". A message only, as running past
    // the last level is expected.
    if (!config) Log::Message("已满级 或 没有找到农夫接待时间升级配置，farmId为： {}   Lv等级为： {}", farmId, Lv);
    return config;
}

Ptr<const FarmFarmerLevelConfig> FarmGridMgr::GetFarmerLevelConfig(int farmId, int Lv) const {
    return GameDataManager::Instance().GetAllFarmFarmerLevelConfig().Find(FarmLevelKey(farmId, Lv));
}

Ptr<const VipFarmerConfig> FarmGridMgr::GetVipFarmerConfig(int farmId, int Lv) const {
    return GameDataManager::Instance().GetAllVipFarmerConfig().Find(FarmLevelKey(farmId, Lv));
}

Ref<FarmInfo> FarmGridMgr::GetFarmInfoByFarmId(int farmId) const {
    // A negative id gives null without a log entry, unlike one past the last farm.
    if (farmId < 0) return nullptr;
    if (_farmInfos.empty()) {
        Log::Error("没有找到农场格子数据为空！");
        return nullptr;
    }
    if (!_farmInfos.HasIndex(farmId)) {
        Log::Error("农场Id超出所有农场数据索引，farmId为： {}", farmId);
        return nullptr;
    }
    return _farmInfos[farmId].get();
}

List<Ref<FarmInfo>> FarmGridMgr::GetFarmInfos() const {
    if (_farmInfos.empty()) Log::Message("农场数据为空！");
    List<Ref<FarmInfo>> infos;
    // The list is new on each call, but its entries refer to the manager's own records, so a
    // change made through one is seen by everyone.
    for (const auto& info : _farmInfos) infos.push_back(info.get());
    return infos;
}

Ref<FarmInfo> FarmGridMgr::GetFarmInfoByGridId(int gridId) const {
    // The grid id serves directly as the index, which holds only while a farm and its grid share
    // one id. An id out of range gives null unlogged.
    if (!_farmInfos.HasIndex(gridId)) return nullptr;
    return _farmInfos[gridId].get();
}

bool FarmGridMgr::CheckIsCurWorldFarm(int farmId) const {
    // The farm id goes in as a grid id, by the same rule. An unknown farm counts as outside the
    // present world.
    const Ref<FarmInfo> info = GetFarmInfoByGridId(farmId);
    return info && std::ranges::find(info->worldIds, IGame::worldIdCur) != info->worldIds.end();
}

}  // namespace fm
