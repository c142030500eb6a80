#pragma once

#include <memory>

#include "engine/core/List.h"
#include "foundation/Singleton.h"
#include "state/conditions/ConditionBase.h"
#include "state/config/Table.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

/// The rules that the tables name by `conditionId`. An id without a rule always passes.
class ConditionMgr : public Singleton<ConditionMgr> {
public:
    static constexpr int kNoCondition = -1;

    void Init();

    bool MatchRuleByConditionId(int conditionId) const;
    bool MatchRuleByConditionId(int conditionId, int intParam1) const;
    bool MatchRuleByConditionId(int conditionId, int intParam1, int intParam2) const;

    Ptr<const ConditionBase> GetConditionById(int conditionId) const;
    /// What the player is told about it.
    Ptr<const ConditionConfig> GetConditionConfigById(int id) const;

private:
    friend Singleton;
    ConditionMgr();

    /// By id.
    List<std::unique_ptr<ConditionBase>> conditionMap;
    Ptr<const Table<ConditionConfig>> conditionConfigDic;
};

}  // namespace fm
