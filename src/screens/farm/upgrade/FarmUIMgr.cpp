/*
 * Works out the figures that the row refreshes share: progress through a price grade, produce a
 * minute, and whether a farm earns the least.
 */
#include "screens/farm/upgrade/FarmUIMgr.h"

#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "state/Data.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {
namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

// With grades that end at levels 10 and 25, level 16 in grade 2 gives (16 - 10) / (25 - 10) = 0.4.
float FarmUIMgr::GetPriceLvProgress(const FarmInfo* info, int priceLv) const {
    if (!info) return 0;
    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const auto gradeEnd = [&](int grade) {
        const auto row = farms.GetPriceGradeConfig(info->farmId, grade);
        return row ? row->curGradeMaxLv : 0;
    };
    const int hi = gradeEnd(info->priceGrade);
    const int lo = info->priceGrade <= 1 ? 0 : gradeEnd(info->priceGrade - 1);
    if (hi == lo) return 0;
    return static_cast<float>(priceLv - lo) / static_cast<float>(hi - lo);
}

double FarmUIMgr::GetFarmProductTotalSpeed(const FarmInfo* info) const {
    if (!info) return 0;
    const float perMinute = info->productTime == 0 ? 0.0f : kSecondsPerMinute / info->productTime;
    return info->output * static_cast<double>(perMinute) * info->farmerLv;
}

bool FarmUIMgr::CheckSalesIsBad(int farmId, double saleSpeed) const {
    const List<Ref<FarmInfo>> infos = FarmGridMgr::Instance().GetFarmInfos();
    if (infos.empty()) return false;
    for (const Ref<FarmInfo>& other : infos) {
        // The test is strict, so a farm that ties for the lowest still counts as bad, and so does
        // one with no other farm to compare.
        if (other && other->farmId != farmId && Data::GetSaleMinFarm(other->farmId) < saleSpeed) return false;
    }
    return true;
}

}  // namespace fm
