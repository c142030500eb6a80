#pragma once

#include <unordered_map>

#include "state/config/Table.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

/// The price levels of all farms. There are tens of thousands, so each row is worked out from the curve when it is
/// first asked for, and then stays where it is.
class PriceLevelTable {
public:
    PriceLevelTable() = default;
    PriceLevelTable(Table<FarmPriceLevelConfig> keyLevels, Table<FarmPriceGradeConfig> grades);

    /// The row whose id is `FarmLevelKey(farmId, level)`.
    Ptr<const FarmPriceLevelConfig> Find(int id) const;

    /// A farm's highest level, or 0 if it has none.
    int MaxLevel(int farmId) const;

    /// The rows that the file holds, through which the curves run.
    const Table<FarmPriceLevelConfig>& KeyLevels() const { return keyLevels_; }

private:
    Table<FarmPriceLevelConfig> keyLevels_;
    Table<FarmPriceGradeConfig> grades_;
    mutable std::unordered_map<int, FarmPriceLevelConfig> rows_;
};

}  // namespace fm
