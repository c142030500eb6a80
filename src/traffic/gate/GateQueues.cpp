/*
 * Picks a channel for an arriving customer and keeps the queue of customer ids at each channel.
 * The choice weighs two numbers: those already queued, held in curCustomerCount, and those still
 * walking, held by CustomerMgr. Joining and leaving change a queue and its count together, so
 * fullness and the mean length can be read from the count alone.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "farm/customers/CustomerMgr.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

// More on the way than any queue holds: such a channel is chosen only at random.
constexpr int kOnWayCeiling = 100;

}  // namespace

int GateMgr::GetAvailableChannelIdx(int /*customerGUID*/) const {
    const CustomerMgr& customers = CustomerMgr::Instance();
    List<int> candidates;
    for (const ChannelInfo& info : _channelInfos) {
        if (info.isOpen && !info.isFull() && ChannelOnWayNotFull(info.channelId)) candidates.push_back(info.channelId);
    }
    if (candidates.empty()) {
        List<int> open;
        for (const ChannelInfo& info : _channelInfos) {
            if (info.isOpen) open.push_back(info.channelId);
        }
        // With no channel open at all, the answer is still an id, 0, and not an error value.
        if (open.empty()) return 0;
        return open[Random::Game().Range(0, open.Count())];
    }
    int best = -1;
    int fewest = kOnWayCeiling;
    for (int channel : candidates) {
        const int onWay = customers.NumOnWay(channel);
        // A strict comparison lets the earlier channel win a tie: with 3, 1 and 1 on the way, the
        // second is chosen. Candidates with 100 or more never pass, which leaves best at -1 and
        // the choice to chance.
        if (onWay < fewest) {
            fewest = onWay;
            best = channel;
        }
    }
    if (best >= 0) return best;
    return candidates[Random::Game().Range(0, candidates.Count())];
}

int GateMgr::GetRandomChannel() const {
    return Random::Game().Range(0, _channelInfos.Count());
}

bool GateMgr::ChannelOnWayNotFull(int channelIndex) const {
    const auto onWay = CustomerMgr::Instance()._onWay.Find(channelIndex);
    // No entry means nobody is on the way, so this is answered before the channel itself is looked
    // at.
    if (!onWay) return true;
    if (!_channelInfos.HasIndex(channelIndex) || !_channelInfos[channelIndex].isOpen) return false;
    return onWay->Count() < _channelInfos[channelIndex].maxSize;
}

bool GateMgr::ChannelNotFull(int channelIndex) const {
    if (!_channelInfos.HasIndex(channelIndex)) return false;
    const ChannelInfo& info = _channelInfos[channelIndex];
    return info.isOpen && !info.isFull();
}

void GateMgr::AddToChannelQueueDic(int channelIdx, int customerGUID) {
    List<int>& queue = _channelQueueDic[channelIdx];
    // A repeated id must leave before the count goes up, or the count would exceed the queue's
    // length.
    if (queue.Contains(customerGUID)) {
        Log::Error("该队伍中已存在该顾客，channelIdx为：{}   顾客GUID为：{}", channelIdx, customerGUID);
        return;
    }
    queue.push_back(customerGUID);
    if (const Ptr<ChannelInfo> info = GetChannelInfoById(channelIdx)) ++info->curCustomerCount;
}

// The result is a copy, so changing it does not alter the queue. It is empty both when the last
// customer left and when the customer stood in no queue.
List<int> GateMgr::RemoveCustomerFromChannel(int customerGUID) {
    for (auto& [channel, queue] : _channelQueueDic) {
        if (!queue.Contains(customerGUID)) continue;
        queue.Remove(customerGUID);
        if (const Ptr<ChannelInfo> info = GetChannelInfoById(channel)) info->curCustomerCount -= 1;
        return queue;
    }
    return {};
}

Ptr<ChannelInfo> GateMgr::GetChannelInfoByCustomer(int customerGUID) {
    for (const auto& [channel, queue] : _channelQueueDic) {
        if (queue.Contains(customerGUID)) return GetChannelInfoById(channel);
    }
    return nullptr;
}

bool GateMgr::CheckIsFristInChannel(int customerGUID) const {
    for (const auto& [channel, queue] : _channelQueueDic) {
        // A queue stays in the map after its last customer leaves, so it is tested for emptiness
        // before its head is read.
        if (!queue.empty() && queue[0] == customerGUID) return true;
    }
    return false;
}

float GateMgr::ChannelPerson() const {
    int queued = 0;
    int open = 0;
    for (const ChannelInfo& info : _channelInfos) {
        if (!info.isOpen) continue;
        queued += info.curCustomerCount;
        ++open;
    }
    if (queued == 0 || open == 0) return 0;
    // Open channels holding 3 and 2 give 2.5; without the casts, integer division would give 2.
    return static_cast<float>(queued) / static_cast<float>(open);
}

}  // namespace fm
