#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "farm/grid/FarmInfo.h"
#include "farm/queues/FarmQueueInfo.h"
#include "foundation/Singleton.h"

namespace fm {

struct FarmFarmerLevelConfig;
struct FarmPriceLevelConfig;
struct FarmPriceGradeConfig;
struct FarmTradeLevelConfig;
struct VipFarmerConfig;

/// The data side of the farms: a record for each farm, and their level tables. A farm's id is also its grid's.
class FarmGridMgr : public Singleton<FarmGridMgr> {
public:
    // The level tables, by farm and level. A level without a row does not exist.

    /// Null beyond the highest level.
    Ptr<const FarmPriceLevelConfig> GetPriceLvUpConfig(int farmId, int Lv) const;
    /// Null, and logged, for a grade without a row.
    Ptr<const FarmPriceGradeConfig> GetPriceGradeConfig(int farmId, int grade) const;
    /// Null, and logged, beyond the highest level.
    Ptr<const FarmTradeLevelConfig> GetTradeLevelConfig(int farmId, int Lv) const;

    /// Null beyond the highest level.
    Ptr<const FarmFarmerLevelConfig> GetFarmerLevelConfig(int farmId, int Lv) const;
    /// Null beyond the highest level.
    Ptr<const VipFarmerConfig> GetVipFarmerConfig(int farmId, int Lv) const;

    /// Null for a grid that has no farm.
    Ref<FarmInfo> GetFarmInfoByGridId(int gridId) const;
    /// Null for a negative id, and logged past the last farm.
    Ref<FarmInfo> GetFarmInfoByFarmId(int farmId) const;
    /// By farm id.
    List<Ref<FarmInfo>> GetFarmInfos() const;
    /// Whether the farm exists in the present world.
    bool CheckIsCurWorldFarm(int farmId) const;

    /// Index = farm id, the farms of every world.
    List<std::unique_ptr<FarmInfo>> _farmInfos;  // TODO(farm): build them from the tables and the save
    /// From a grid to the customers waiting there.
    OrderedMap<int, FarmQueueInfo> _farmGridQueueDic;  // TODO(queues)

private:
    friend Singleton;
    FarmGridMgr() = default;
};

}  // namespace fm
