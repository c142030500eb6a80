#include "state/CardIndex.h"
#include "state/Data.h"

namespace fm {

// The bonus totals of the cards, managers and decorations, which the formulas read.

void Data::UpdateUpgradeAdd() {}  // TODO(cards)

float Data::GetOtherUpgradeAdd(int index) {
    return addOthers.HasIndex(index) ? addOthers[index] : 0;  // TODO(cards)
}

float Data::GetFarmUpOtherData(int /*index*/) {
    return 0;  // TODO(cards)
}

float Data::GetManagerAdd(int /*farmId*/, int /*attrIndex*/) {
    return 0;  // TODO(managers)
}

float Data::GetManagerVipRandom(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kLuckySale);
}

float Data::GetManagerProductSpeed(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kManagerSpeed);
}

float Data::GetManagerTrade(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kManagerTrade);
}

bool Data::RollLuckySale(int /*farmId*/) {
    return false;  // TODO(managers)
}

}  // namespace fm
