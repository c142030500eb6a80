/*
 * Works out a farm's price row on request from the key levels around it, adds the grade that
 * applies, and keeps it for later calls. Lookups lean on the ascending id order of the key levels,
 * which also puts each farm's levels side by side.
 */
#include "state/config/PriceLevelTable.h"

#include "state/config/loading/Curve.h"

namespace fm {

PriceLevelTable::PriceLevelTable(Table<FarmPriceLevelConfig> keyLevels, Table<FarmPriceGradeConfig> grades)
    : keyLevels_(std::move(keyLevels)), grades_(std::move(grades)) {}

Ptr<const FarmPriceLevelConfig> PriceLevelTable::Find(int id) const {
    if (const auto known = rows_.find(id); known != rows_.end()) return &known->second;

    const int farmId = id / kFarmKeyStride;
    const auto next = std::ranges::lower_bound(keyLevels_, id, {}, &FarmPriceLevelConfig::id);
    if (next == keyLevels_.end() || next->id / kFarmKeyStride != farmId) return nullptr;

    FarmPriceLevelConfig row = *next;
    if (next->id != id) {
        // Level 15 between key levels 10 and 20 starts as a copy of 10; a level below the farm's
        // first key level has no row.
        if (next == keyLevels_.begin() || std::prev(next)->id / kFarmKeyStride != farmId) return nullptr;
        row = *std::prev(next);
        const double part = PartOfWay(row.id, next->id, id);
        row.costNum = OnCurve(row.costNum, next->costNum, part);
        row.price = OnCurve(row.price, next->price, part);
        // The production time holds until the next key level, so that it changes with a grade and income never dips.
    }
    row.id = id;
    row.farmId = farmId;
    row.priceLv = id % kFarmKeyStride;
    for (const FarmPriceGradeConfig& grade : grades_) {
        // The last grade that passes wins, so a farm's grades must stand in ascending order of
        // level.
        if (grade.farmId != farmId || grade.level > row.priceLv) continue;
        row.grade = grade.grade;
        row.desId = grade.des;
    }
    // Map entries stay put when the map grows, so pointers already given out still hold.
    return &rows_.emplace(id, std::move(row)).first->second;
}

int PriceLevelTable::MaxLevel(int farmId) const {
    int level = 0;
    for (const FarmPriceLevelConfig& row : keyLevels_) {
        if (row.id / kFarmKeyStride == farmId) level = row.id % kFarmKeyStride;
    }
    return level;
}

}  // namespace fm
