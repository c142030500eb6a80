// The report: the traffic of the world, and a row for each open farm.

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/management/ItemReport.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "state/Data.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr const char* kPerMinuteTextId = "68";
constexpr const char* kWaitingTextId = "69";
constexpr const char* kLevelTextId = "30";
constexpr const char* kIncomeTextId = "54";
constexpr const char* kServedTextId = "55";
constexpr double kSecondsPerMinute = 60;

// The figures that the four state texts show, and the two that have a state picture.
enum Figure { kArrivals = 0, kCheckIn = 1, kQueue = 2, kOccupancy = 3 };

// Bounds of the report's states, in customers per channel and percent of places taken.
constexpr int kQueueGoodBelow = 2;
// Both bounds belong to the middle state, so queues of 2 and 3 look normal.
constexpr int kQueueBadAbove = 3;
constexpr double kOccupancyGoodBelow = 75;
constexpr double kOccupancyBadAbove = 90;

std::string Big(double value) {
    return UnitUtils::ConvertToUnit(value, 2);
}

}  // namespace

// Takes the parking figures first and the gate's second, so that closed channels cost only the
// gate's half of the result.
UIBuildingInfo::Traffic UIBuildingInfo::ReadTraffic() {
    Traffic traffic;
    const int open = Data::GetChannelCount();
    if (const Ref<ParkingLotInfo> lot = ParkingLotMgr::Instance().GetParkingLotInfo()) {
        // A rate or a lot of nothing would divide by zero; the report shows 0 for it.
        if (lot->rate > 0) traffic.arrivals = kSecondsPerMinute / lot->rate;
        if (lot->spaceNum > 0) {
            // Places taken are derived from those left: 40 places with 10 free make 30 taken, or
            // 75 percent.
            const int taken = lot->spaceNum - ParkingLotMgr::Instance().GetRemainSpaceCount();
            // The cast comes before the division; in whole numbers 30 / 40 would give 0.
            traffic.occupancy = static_cast<double>(taken) / lot->spaceNum * 100;
        }
    }
    // With no open channel the check-in rate and the queue stay 0, while the parking figures
    // already read are kept.
    if (open <= 0) return traffic;
    double speed = 0;
    int queued = 0;
    // A channel's rate is its seconds per check-in. Rates of 20 and 30 give 3 + 2 = 5 a minute,
    // and over two open channels 2.5.
    for (const ChannelInfo& channel : GateMgr::Instance().GetChannelInfos()) {
        if (channel.rate > 0) speed += kSecondsPerMinute / channel.rate;
        queued += channel.curCustomerCount;
    }
    traffic.checkIn = speed / open;
    // Whole-number division drops the rest: 7 customers over 2 channels count as 3, which is still
    // a normal queue.
    traffic.queue = queued / open;
    return traffic;
}

// Takes a fraction as well: 1.9 is good, 2 to 3 is normal and 3.5 is bad.
UIBuildingInfo::Mood UIBuildingInfo::QueueMood(double queue) {
    if (queue < kQueueGoodBelow) return Mood::Good;
    return queue > kQueueBadAbove ? Mood::Bad : Mood::Normal;
}

// Exactly 75 and exactly 90 percent are both normal.
UIBuildingInfo::Mood UIBuildingInfo::OccupancyMood(double occupancy) {
    if (occupancy < kOccupancyGoodBelow) return Mood::Good;
    return occupancy > kOccupancyBadAbove ? Mood::Bad : Mood::Normal;
}

UIBuildingInfo::Ranking UIBuildingInfo::RankFarms(const List<double>& incomes) {
    Ranking ranking;
    // Starts below zero so that a farm earning 0 can still be best. Both comparisons are strict,
    // so a tie goes to the lower id: incomes 5, 9, 2, 9 give best 1 and weakest 2. An empty list
    // keeps -1 and 0.
    double highest = -1;
    double lowest = 0;
    for (int i = 0; i < incomes.Count(); ++i) {
        if (incomes[i] > highest) {
            highest = incomes[i];
            ranking.best = i;
        }
        if (i == 0 || incomes[i] < lowest) {
            lowest = incomes[i];
            ranking.weakest = i;
        }
    }
    return ranking;
}

void UIBuildingInfo::ShowMood(int index, Mood mood) {
    const int sprite = static_cast<int>(mood);
    // A picture or sprite that is not set up leaves the old state showing.
    if (index >= state.Count() || !state[index] || sprite >= stateSpr.Count()) return;
    state[index]->SetSprite(stateSpr[sprite]);
}

void UIBuildingInfo::UpdateReport() {
    if (!node->IsActiveInHierarchy()) return;
    if (saleMin) saleMin->SetContent(Big(Data::saleMin));
    const Traffic traffic = ReadTraffic();
    const auto describe = [this](int figure, const std::string& id, double value) {
        if (figure < stateDes.Count() && stateDes[figure]) stateDes[figure]->SetText(id, Big(value));
    };
    describe(kArrivals, kPerMinuteTextId, traffic.arrivals);
    describe(kCheckIn, kPerMinuteTextId, traffic.checkIn);
    describe(kQueue, kWaitingTextId, traffic.queue);
    if (kOccupancy < stateDes.Count() && stateDes[kOccupancy]) {
        // Written as plain content, since this figure has no text id to be put into.
        stateDes[kOccupancy]->SetContent(Big(traffic.occupancy) + " %");
    }
    ShowMood(kQueue, QueueMood(traffic.queue));
    ShowMood(kOccupancy, OccupancyMood(traffic.occupancy));
    UpdateReportItem();
}

void UIBuildingInfo::UpdateReportItem() {
    const int open = Data::openList.Count();
    // Adds just the rows that are lacking, so a newly opened farm gets one at the next refresh.
    // The loop ends only because each clone becomes a child of gridReport.
    while (gridReport && itemReport && gridReport->ChildCount() < open) {
        const Ref<Node> row = itemReport->Clone(gridReport);
        row->SetLocalScale(1);
        row->SetLocalPosition(Vec3(0));
        row->SetActive(true);
        itemReports.push_back(row->Get<ItemReport>());
    }
    List<double> incomes;
    // Pushed in order of farm id, so the positions RankFarms returns are farm ids.
    for (int i = 0; i < open; ++i) incomes.push_back(Data::GetSaleMinFarm(i));
    const Ranking ranking = RankFarms(incomes);
    // With one open farm, or with equal incomes, both places fall on the same farm and neither
    // mark is shown.
    const bool differ = ranking.best != ranking.weakest;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (int i = 0; i < itemReports.Count(); ++i) {
        const Ref<ItemReport> row = itemReports[i];
        const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(i);
        if (!row || !farm) continue;
        row->farmId = i;
        if (row->icon && sprites && i < sprites->farmIcon.Count()) row->icon->SetSprite(sprites->farmIcon[i]);
        if (row->farmName) row->farmName->SetText(farm->farmNameId);
        if (row->level) row->level->SetText(kLevelTextId, ToText(farm->priceLv));
        if (row->price) row->price->SetContent(Big(Data::GetFarmTrade(i, 1)));
        if (row->saleMiniSingle) row->saleMiniSingle->SetText(kIncomeTextId, Big(Data::GetSaleMinFarm(i)));
        // One waiter serves 60 / tradeTime customers a minute, so a tradeTime of 20 with 3 waiters
        // gives 9. A tradeTime of 0 counts as nobody served, and the text below drops any
        // fraction.
        const double served = farm->tradeTime > 0 ? kSecondsPerMinute / farm->tradeTime * farm->waiterIds.Count() : 0;
        if (row->saleCustomer) row->saleCustomer->SetText(kServedTextId, ToText(static_cast<int>(served)));
        const auto mark = [&row](int which, bool shown) {
            if (which < row->state.Count() && row->state[which]) row->state[which]->SetActive(shown);
        };
        // Each mark is written on or off every time, because a reused row may still carry the one
        // from the last refresh.
        mark(ItemReport::kBest, differ && i == ranking.best);
        mark(ItemReport::kWeakest, differ && i == ranking.weakest);
        mark(ItemReport::kLongQueue, ItemReport::HasLongQueue(i));
    }
}

}  // namespace fm
