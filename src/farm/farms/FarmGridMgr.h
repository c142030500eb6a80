#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/Singleton.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

/// The farms of every world, by id, and the level tables that turn their levels into prices, times and counts.
class FarmGridMgr : public Singleton<FarmGridMgr> {
public:
    /// Null for a negative id, and logged past the end.
    Ref<FarmInfo> GetFarmInfoByFarmId(int farmId) const;
    /// By farm id.
    List<Ref<FarmInfo>> GetFarmInfos() const;
    bool CheckIsCurWorldFarm(int farmId) const;

    /// Null past the highest level.
    Ptr<const FarmFarmerLevelConfig> GetFarmerLevelConfig(int farmId, int lv) const;
    Ptr<const VipFarmerConfig> GetVipFarmerConfig(int farmId, int lv) const;

    // TODO(farms): filled from the tables and the save at each world's load, emptied at its close.

    /// By farm id.
    List<std::unique_ptr<FarmInfo>> _farmInfos;
    /// The farms of each world, by its level.
    OrderedMap<int, List<int>> _worldIdFarmIdsMap;

private:
    friend Singleton;
    FarmGridMgr() = default;
};

}  // namespace fm
