/*
 * Turns the world records into the price and income maps that the world map reads.
 */
#include "screens/main/rebirth/RebirthUIMgr.h"

#include "state/config/records/WorldConfigs.h"

namespace fm {
namespace {

constexpr float kPercent = 100;

}  // namespace

void RebirthUIMgr::SetBuyCityCostData(const Table<RebirthConfig>& configs) {
    OrderedMap<int, RebirthUIData::Cost> costs;
    OrderedMap<int, float> incomes;
    for (const RebirthConfig& config : configs) {
        costs[config.id] = {config.costId, config.costNum};
        // A shown coefficient of 2 is kept as 200, ready for a percent sign.
        incomes[config.id] = static_cast<float>(config.incomeCoefficientShow) * kPercent;
    }
    _data.SetBuyCityCostDic(std::move(costs));
    _data.SetIncomeCoefDic(std::move(incomes));
}

}  // namespace fm
