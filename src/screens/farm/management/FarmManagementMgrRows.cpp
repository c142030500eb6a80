// The rows of the management page's build and finance tabs.

#include <algorithm>

#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "state/Data.h"
#include "state/conditions/ConditionMgr.h"
#include "state/config/records/WorldConfigs.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kPercent = 100;

/// Title texts of the five status rows, by type.
constexpr int kStatusTitleIds[FarmManagementConst::financeStatusItemCount] = {63, 64, 65, 66, 67};

/// A rate per minute from a time in seconds; 0 for a time that is not above 0, which would divide by zero.
double PerMinute(double seconds) {
    // A time of 20 seconds gives 3 a minute.
    return seconds > 0 ? kSecondsPerMinute / seconds : 0;
}

/// 0 for a divisor of 0, so that no figure shows infinity or nothing at all.
double Ratio(double part, double whole) {
    return whole != 0 ? part / whole : 0;
}

// Output for each round, times rounds a minute, times `farmerLv`: an output of 10 every 30 seconds
// with a `farmerLv` of 3 gives 10 * 2 * 3 = 60.
double ProductPerMinute(const FarmInfo& farm) {
    return farm.output * PerMinute(farm.productTime) * farm.farmerLv;
}

void LogNoFarms() {
    // "The farm list is empty!"
    Log::Error("农场数据为空！");
}

bool NoChannels(const List<ChannelInfo>& channels) {
    if (!channels.empty()) return false;
    // "The channel list is empty!"
    Log::Error("通道数据为空!");
    return true;
}

}  // namespace

void FarmManagementMgr::SetFarmBuildData(const List<Ref<FarmInfo>>& farms) {
    if (farms.empty()) {
        LogNoFarms();
        return;
    }
    if (!_data.buildDatas) _data.buildDatas = std::make_unique<List<BuildItemData>>();
    List<BuildItemData>& rows = *_data.buildDatas;
    // Existing rows are overwritten in place and new ones are added only when the farms outnumber
    // them. The resize after the loop drops the rows left over from a longer list. Row i belongs
    // to the farm at position i, which need not be its id.
    for (int i = 0; i < farms.Count(); ++i) {
        if (i >= rows.Count()) rows.emplace_back();
        SetBuildItemData(&rows[i], farms[i].Get());
    }
    rows.resize(farms.size());
}

void FarmManagementMgr::SetBuildItemData(BuildItemData* row, const FarmInfo* farm) const {
    if (!row || !farm) return;
    FarmGridMgr& grids = FarmGridMgr::Instance();
    row->SetFarmId(farm->farmId);
    row->SetPriceLv(farm->priceLv);
    row->SetBuildName(farm->farmNameId);
    row->SetDes(farm->des);
    row->SetCostId(farm->buyCostId);
    row->SetCostNum(farm->buyCostNum);
    row->SetIconName(farm->iconName);
    row->SetHasBuy(farm->isBuy);
    // Farms are bought in the order of their ids. With farm 2 bought and farms 3 and 4 not, 3 is
    // marked as next and 4 is not. Farm 0 has no farm before it, so it does not get the mark.
    const Ref<FarmInfo> before = farm->farmId > 0 ? grids.GetFarmInfoByFarmId(farm->farmId - 1) : nullptr;
    row->SetIsNextBuild(!farm->isBuy && before && before->isBuy);
    const bool here = grids.CheckIsCurWorldFarm(farm->farmId);
    // Both must hold: the farm's own condition is met, and the farm belongs to the current world.
    row->SetCanBuy(ConditionMgr::Instance().MatchRuleByConditionId(farm->conditionId, farm->farmId) && here);
    if (here) {
        row->SetUnlockWorldNameId("");
    } else if (!farm->worldIds.empty()) {
        // A farm of other worlds shows the name of the first world in its list, even when it has
        // several.
        if (const Ptr<const RebirthConfig> world = RebirthMgr::Instance().GetRebirthConfigByLv(farm->worldIds[0])) {
            row->SetUnlockWorldNameId(world->nameId);
        }
    }
    if (const Ptr<const ConditionConfig> condition =
            ConditionMgr::Instance().GetConditionConfigById(farm->conditionId)) {
        row->SetConditionDesId(condition->conditionDesId);
    }
}

void FarmManagementMgr::SetFinanceData(const List<Ref<FarmInfo>>& farms) {
    if (farms.empty()) {
        LogNoFarms();
        return;
    }
    // Both lists start afresh, so a second call does not add the same rows twice. An empty farm
    // list has returned by now and leaves the earlier figures in place.
    _data.statusDatas = {};
    _data.farmInfoDatas = {};
    for (const Ref<FarmInfo>& farm : farms) {
        if (farm && farm->isBuy) _data.farmInfoDatas.push_back(SetFarmInfoItemData(*farm));
    }
    // The marks compare the rows with each other, so they have to wait until the last farm's row
    // is in.
    SetFarmIsGoodOrBad();
    // The rows are added in the order of the enum's numbers, which lets `GetStatusItemDataByType`
    // use a type as an index. Filling the supply row also stores the two totals the tab shows,
    // through `GetSupplyRate`.
    for (int i = 0; i < FarmManagementConst::financeStatusItemCount; ++i) {
        FinanceStatusItemData row;
        _data.statusDatas.push_back(SetStatusItemData(row, i));
    }
}

FinanceFarmInfoItemData FarmManagementMgr::SetFarmInfoItemData(const FarmInfo& farm) const {
    FinanceFarmInfoItemData row;
    row.farmId = farm.farmId;
    row.iconName = farm.iconName;
    row.buildNameId = farm.farmNameId;
    row.level = farm.priceLv;
    row.price = farm.price;
    row.saleSpeed = Data::GetSaleMinFarm(farm.farmId);
    // One waiter's sales a minute times the number of waiters: a trade time of 12 seconds with 2
    // waiters gives 5 * 2 = 10.
    row.tradeSpeed = static_cast<float>(PerMinute(farm.tradeTime) * farm.waiterIds.Count());
    row.productSpeed = ProductPerMinute(farm);
    row.isNormal = true;
    return row;
}

void FarmManagementMgr::SetFarmIsGoodOrBad() {
    List<FinanceFarmInfoItemData>& rows = _data.farmInfoDatas;
    // A single farm would be best and weakest at once, so it keeps the normal state its row was
    // made with.
    if (rows.Count() < 2) return;
    int best = -1;
    int weakest = -1;
    for (int i = 0; i < rows.Count(); ++i) {
        const double income = rows[i].saleSpeed;
        // A farm without income cannot be the best. The strict comparison keeps the first of equal
        // farms as the best, while `<=` below takes the last as the weakest, so two farms that
        // earn the same still get different marks. Incomes of 50, 80, 80 and 50 make row 1 the
        // best and row 3 the weakest; when all are 0, the last row is the weakest and there is no
        // best.
        if (income > 0 && (best < 0 || income > rows[best].saleSpeed)) best = i;
        if (weakest < 0 || income <= rows[weakest].saleSpeed) weakest = i;
    }
    if (best < 0 && weakest < 0) {
        // "Sorting went wrong, minIdx is -1"
        Log::Error("排序逻辑出错， minIdx为 -1");
        return;
    }
    for (int i = 0; i < rows.Count(); ++i) {
        rows[i].isNormal = i != weakest && i != best;
        rows[i].isGood = i == best && i != weakest;
    }
}

FinanceStatusItemData& FarmManagementMgr::SetStatusItemData(FinanceStatusItemData& row, int type) {
    row.statusType = static_cast<FinanceStatusType>(type);
    // The clamp keeps the title lookup inside its table. For a number outside the five types no
    // case below matches, and the row's value stays as it was.
    row.titleId = kStatusTitleIds[std::clamp(type, 0, FarmManagementConst::financeStatusItemCount - 1)];
    const Ref<ParkingLotInfo> lot = ParkingLotMgr::Instance().GetParkingLotInfo();
    switch (row.statusType) {
        // The car park's `rate` is a time in seconds, not a speed: 6 becomes 10 arrivals a minute.
        case FinanceStatusType::PassengerFlow: row.value = lot ? PerMinute(lot->rate) : 0; break;
        case FinanceStatusType::EnterRate: row.value = GetAvgChannelSpeed(); break;
        case FinanceStatusType::QueueLength: row.value = GetAvgChannelCustomCount(); break;
        case FinanceStatusType::SupplyRate: row.value = GetSupplyRate(); break;
        case FinanceStatusType::ParkOccupancy: {
            const double places = lot ? lot->spaceNum : 0;
            // Occupancy is worked out from the places still open: 20 places with 5 left are 15
            // taken, or 75 percent. Without a car park the figure is 0.
            const double taken = places - ParkingLotMgr::Instance().GetRemainSpaceCount();
            row.value = lot ? Ratio(taken, places) * kPercent : 0;
            break;
        }
    }
    return row;
}

void FarmManagementMgr::UpdateStatusItemData(FinanceStatusType type) {
    if (FinanceStatusItemData* const row = GetStatusItemDataByType(type)) {
        // The row is changed where it lies in the list, so its position, and with it the lookup by
        // type, stays valid. For the supply type this renews the stored totals too.
        SetStatusItemData(*row, static_cast<int>(type));
        return;
    }
    // "The status row is missing!!!"
    Log::Error("statusItemData为空！！！");
}

FinanceStatusItemData* FarmManagementMgr::GetStatusItemDataByType(FinanceStatusType type) {
    const int index = static_cast<int>(type);
    return _data.statusDatas.HasIndex(index) ? &_data.statusDatas[index] : nullptr;
}

double FarmManagementMgr::GetAvgChannelSpeed() {
    const List<ChannelInfo>& channels = GateMgr::Instance().GetChannelInfos();
    if (NoChannels(channels)) return 0;
    double sum = 0;
    // Each channel's time is turned into a speed before the mean is taken. Channels of 10 and 30
    // seconds do 6 and 2 a minute, a mean of 4; the mean time of 20 seconds would give 3.
    for (const ChannelInfo& channel : channels) sum += PerMinute(channel.rate);
    return sum / channels.Count();
}

double FarmManagementMgr::GetAvgChannelCustomCount() {
    const List<ChannelInfo>& channels = GateMgr::Instance().GetChannelInfos();
    if (NoChannels(channels)) return 0;
    double sum = 0;
    for (const ChannelInfo& channel : channels) sum += channel.curCustomerCount;
    return sum / channels.Count();
}

double FarmManagementMgr::GetSupplyRate() {
    const List<Ref<FarmInfo>> farms = FarmGridMgr::Instance().GetFarmInfos();
    if (farms.empty()) {
        // "The farm list is empty!"
        Log::Error("农场数据为空!");
        return 0;
    }
    double product = 0;
    double sale = 0;
    for (const Ref<FarmInfo>& farm : farms) {
        // Farms of other worlds, or not built yet, make nothing here; counted, they would put supply far above sales.
        if (!farm || !Data::openList.Contains(farm->farmId)) continue;
        product += ProductPerMinute(*farm);
        sale += Data::GetSaleMinFarm(farm->farmId);
    }
    // The totals are kept as a side effect, and the finance tab's two sums are read from them. An
    // empty farm list returns earlier and leaves the last totals standing.
    _data.totalProductSpeed = product;
    _data.totalSaleSpeed = sale;
    // Making 150 a minute against an income of 200 gives 75 percent. With no income the result is
    // 0, however much is made.
    return Ratio(product, sale) * kPercent;
}

std::optional<std::pair<int, int>> FarmManagementMgr::GetBoughtPriceLvRange() const {
    if (!_data.buildDatas) return std::nullopt;
    std::optional<std::pair<int, int>> range;
    for (const BuildItemData& row : *_data.buildDatas) {
        if (!row.hasBuy) continue;
        // The first bought row sets both ends, so neither starts from an invented level. Bought
        // rows at levels 4, 2 and 7 give 2 and 7; with no bought row the result stays empty.
        if (!range) range = std::pair{row.priceLv, row.priceLv};
        range->first = std::min(range->first, row.priceLv);
        range->second = std::max(range->second, row.priceLv);
    }
    return range;
}

}  // namespace fm
