/*
 * Holds one rule object per condition id and passes a check on to that rule, with no, one or two
 * parameters. The rules are created once in the constructor, and what the player is told about a
 * condition comes from a table that `Init` looks up.
 */
#include "state/conditions/ConditionMgr.h"

#include "engine/core/Log.h"
#include "state/conditions/ConditionRules.h"
#include "state/config/GameDataManager.h"

namespace fm {

ConditionMgr::ConditionMgr() {
    // By id: the place in the list is the id that the tables use.
    conditionMap.push_back(std::make_unique<FarmCanBuyCondition>());
    // A new rule goes at the end; one put in between would shift the ids of those after it.
    conditionMap.push_back(std::make_unique<ChannelCanBuyCondition>());
    conditionMap.push_back(std::make_unique<FarmProductCanLvUpCondition>());
    conditionMap.push_back(std::make_unique<CanRebirthCondition>());
    conditionMap.push_back(std::make_unique<FirstCarHasSpawnCondition>());
    conditionMap.push_back(std::make_unique<FirstCustomerSpawnCondition>());
    conditionMap.push_back(std::make_unique<FirstCompleteTradeCondition>());
    conditionMap.push_back(std::make_unique<CheckCoinCanBuyFarmCondition>());
    conditionMap.push_back(std::make_unique<ProductionWarningCondition>());
    conditionMap.push_back(std::make_unique<FarmWaiterLvUpCondition>());
    conditionMap.push_back(std::make_unique<FarmProductSpeedLvUpCondition>());
    conditionMap.push_back(std::make_unique<CheckOneCanBuyFarmCondition>());
    conditionMap.push_back(std::make_unique<CheckFirstChangeNameOverCondition>());
    Init();
}

void ConditionMgr::Init() {
    // Keeps a pointer to the table, not a copy, so the table must stay where it is.
    conditionConfigDic = &GameDataManager::Instance().GetAllConditionConfig();
}

bool ConditionMgr::MatchRuleByConditionId(int conditionId) const {
    const Ptr<const ConditionBase> rule = GetConditionById(conditionId);
    // An id without a rule passes, `kNoCondition` included.
    return !rule || rule->MatchRule();
}

bool ConditionMgr::MatchRuleByConditionId(int conditionId, int intParam1) const {
    const Ptr<const ConditionBase> rule = GetConditionById(conditionId);
    // A rule that overrides another form of `MatchRule` answers yes here, so the number of
    // parameters must suit the rule.
    return !rule || rule->MatchRule(intParam1);
}

bool ConditionMgr::MatchRuleByConditionId(int conditionId, int intParam1, int intParam2) const {
    const Ptr<const ConditionBase> rule = GetConditionById(conditionId);
    return !rule || rule->MatchRule(intParam1, intParam2);
}

Ptr<const ConditionBase> ConditionMgr::GetConditionById(int conditionId) const {
    return conditionMap.HasIndex(conditionId) ? conditionMap[conditionId].get() : nullptr;
}

Ptr<const ConditionConfig> ConditionMgr::GetConditionConfigById(int id) const {
    // Having no condition is a normal case and is not logged, unlike an id missing from the table.
    if (id == kNoCondition) return nullptr;
    const Ptr<const ConditionConfig> row = conditionConfigDic ? conditionConfigDic->Find(id) : nullptr;
    if (!row) Log::Error("没有找到对应条件数据, id为： {}", id);
    return row;
}

}  // namespace fm
