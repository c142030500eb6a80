#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "state/IGame.h"
#include "traffic/paths/IdlePoint.h"

// The farms' lines: who stands where, who joins, who leaves.

namespace fm {
namespace {

/// The places of a farm that have somewhere to stand. Its last point is the check point, where nobody queues.
int StandPlaces(int gridId) {
    // Five points give 4 places; one point, an empty list or an unknown grid gives 0.
    const auto points = IdlePoint::idlePoint.Find(gridId);
    return points ? std::max(points->Count() - 1, 0) : 0;
}

// The lists are walked in place, so `each` must not add or remove customers.
template <class Each>
void ForEachInLines(const FarmQueueInfo& queue, Each each) {
    for (const auto& [line, ids] : queue.queueDic) {
        for (const int id : ids) each(id);
    }
}

}  // namespace

// Returns different farms in random order, and simply all the candidates when fewer exist than
// were asked for.
List<int> FarmGridMgr::GetBeShoppedGridIds(int /*customerGUID*/, int buyCount) const {
    List<int> chosen;
    if (buyCount <= 0) return chosen;
    List<int> candidates;
    for (const FarmGridInfo& grid : _farmGridInfos) {
        // A farm of another world, bought in a damaged save, stands nowhere here.
        if (grid.farmInfo && grid.farmInfo->isBuy && CheckIsCurWorldFarm(grid.farmInfo->farmId))
            candidates.push_back(grid.gridId);
    }
    const int n = candidates.Count();
    // Swaps each position with itself or a later one, which gives every order the same chance and
    // repeats no farm.
    for (int i = 0; i < n; ++i) std::swap(candidates[i], candidates[Random::Game().Range(i, n)]);
    for (int i = 0; i < std::min(buyCount, n); ++i) chosen.push_back(candidates[i]);
    return chosen;
}

// The smaller limit holds: a troops value of 6 with 5 points gives 4 per line.
int FarmGridMgr::GetQueueCapacity(int gridId) const {
    return std::min(IGame::GetTroops(gridId), StandPlaces(gridId));
}

// Returns how many stand ahead in the chosen line, which is also the newcomer's index there, or -1
// if it was not let in. `queueIdx` receives the line.
int FarmGridMgr::AddToFarmGridQueueAndGetLength(int gridId, int customerGUID, int /*maxLenght*/, int& queueIdx) {
    queueIdx = -1;
    const auto queue = _farmGridQueueDic.Find(gridId);
    if (!queue) {
        // The first customer of the world opens the farm's record, wherever the troops level stands.
        if (StandPlaces(gridId) < 1) return -1;
        FarmQueueInfo created;
        created.queueDic[0] = {customerGUID};
        _farmGridQueueDic[gridId] = std::move(created);
        queueIdx = 0;
        return 0;
    }
    if (queue->queueDic.IsEmpty()) return -1;

    const int capacity = GetQueueCapacity(gridId);
    int chosen = -1;
    int shortest = 0;
    for (const auto& [line, ids] : queue->queueDic) {
        // Tested before the capacity, so that a customer in a full line is found too. Nothing is
        // added until each line has been looked at.
        if (ids.Contains(customerGUID)) {
            // "The customer already stands in this farm's line"
            Log::Message("该队伍中已经存在该顾客，gridId为：{}    customerGUID为：{}", gridId, customerGUID);
            return -1;
        }
        if (ids.Count() >= capacity) continue;
        if (chosen < 0 || ids.Count() < shortest) {
            chosen = line;
            shortest = ids.Count();
        }
    }
    if (chosen < 0) return -1;
    queue->queueDic.At(chosen).push_back(customerGUID);
    queueIdx = chosen;
    return shortest;
}

// Here `queueIdx` receives the place within the line, not the line's number as in
// `AddToFarmGridQueueAndGetLength`. Both results are -1 for a customer who stands nowhere.
int FarmGridMgr::GetGridIdFromQueueDicByGUID(int customerGUID, int& queueIdx) const {
    queueIdx = -1;
    for (const auto& [gridId, queue] : _farmGridQueueDic) {
        for (const auto& [line, ids] : queue.queueDic) {
            const int place = ids.IndexOf(customerGUID);
            if (place < 0) continue;
            queueIdx = place;
            return gridId;
        }
    }
    return -1;
}

// Returns those still in the line, in their new order. The list is empty both when the last one
// left and when the customer was not found. An emptied line keeps its entry, so the farm's record
// stays.
List<int> FarmGridMgr::RemoveCustomerFromQueueDic(int customerGUID) {
    for (auto& [gridId, queue] : _farmGridQueueDic) {
        for (auto& [line, ids] : queue.queueDic) {
            if (!ids.Remove(customerGUID)) continue;
            return ids;
        }
    }
    return {};
}

// The limit applies to each line by itself: with `maxCount` 2, the places 0 and 1 of any line may
// trade.
bool FarmGridMgr::CheckCanTradeInFarmGrid(int customerGUID, int maxCount) const {
    if (maxCount <= 0) return false;
    for (const auto& [gridId, queue] : _farmGridQueueDic) {
        for (const auto& [line, ids] : queue.queueDic) {
            const int place = ids.IndexOf(customerGUID);
            if (place >= 0 && place < maxCount) return true;
        }
    }
    return false;
}

bool FarmGridMgr::GetFarmQueueNotFull(int farmId) const {
    const auto queue = _farmGridQueueDic.Find(farmId);
    // Matches the joining rule: the first customer needs a stand point, whatever the troops value.
    if (!queue) return StandPlaces(farmId) > 0;
    const int capacity = GetQueueCapacity(farmId);
    return std::ranges::any_of(queue->queueDic,
                               [capacity](const auto& line) { return line.second.Count() < capacity; });
}

void FarmGridMgr::AddSpeedClickDown(int farmId) {
    const auto queue = _farmGridQueueDic.Find(farmId);
    if (!queue) return;
    ForEachInLines(*queue, [](int id) {
        // An id that no longer has a customer is passed over.
        if (const auto customer = CustomerMgr::Instance().GetCustomerByGUID(id)) customer->AddSpeedClickDown();
    });
}

// Goes by the lines as they are now, which may have changed since `AddSpeedClickDown`.
void FarmGridMgr::AddSpeedClickUp(int farmId) {
    const auto queue = _farmGridQueueDic.Find(farmId);
    if (!queue) return;
    ForEachInLines(*queue, [](int id) {
        if (const auto customer = CustomerMgr::Instance().GetCustomerByGUID(id)) customer->AddSpeedClickUp();
    });
}

}  // namespace fm
