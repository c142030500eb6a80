#pragma once

#include <memory>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/reactive/Observable.h"
#include "foundation/Singleton.h"
#include "traffic/gate/GateInfo.h"

namespace fm {

class Node;
struct ChannelConfig;
struct ChannelLevelConfig;
template <class Row>
class Table;

/// The gate's channels: which are open, their levels, their queues and their nodes in the scene. The records that it
/// hands out last until the world closes.
class GateMgr : public Singleton<GateMgr> {
public:
    // The start of a world, in this order.
    /// Loads the saved record of open channels and levels, or starts one with the first channel open.
    void InitGateInfo();
    /// Finds each channel's station and fence in the scene, and hides the stations' speed-up effects.
    void InitStationAndFenceDic();
    /// Builds each channel's record from its level's row, and shows its station or its fence to match.
    void InitChennalInfos();

    /// Writes nothing between two worlds.
    void SaveData() const;
    /// Saves, then forgets the world's channels, queues and nodes.
    void OnCloseGame();
    /// Resets the saved record alone; the next world is built from it.
    void OnRebirth();

    /// The saved record: which channels are open, and at what level.
    const GateInfo& GetGateInfo() const { return _gateInfo; }
    /// Every channel of the world, by channel id.
    const List<ChannelInfo>& GetChannelInfos() const { return _channelInfos; }
    /// The channel of that id; null, and logged, when there is none.
    Ptr<ChannelInfo> GetChannelInfoById(int channelId);
    /// The channel's row of the channel table: what it costs to open.
    Ptr<const ChannelConfig> GetChannelConfig(int channelId) const;
    /// The row of one level of a channel; null past its last level.
    Ptr<const ChannelLevelConfig> GetChannelLevelConfig(int channelId, int level) const;
    /// The channel's level, to watch for changes.
    Ptr<Observable<int>> GetChannelLv(int channelId);

    // Buying and levelling, once the price has been paid.
    /// Opens a channel: its station shows, its fence goes, and the ways are worked out again.
    void OnOpenChannel(int channelId);
    /// Raises a channel one level, with the speed and room of the new level; nothing at its last.
    void OnChannelLvUp(int channelId);
    /// Tells the attributes and the watchers of the level that a channel stands at `level`.
    void ChangeChannelLv(int channelId, int level);

    // Queues. The head of a queue is the one who checks in.
    /// The open channel with room and the fewest customers on their way to it; if none has room, any open one.
    int GetAvailableChannelIdx(int customerGUID) const;
    /// Any channel, open or not.
    int GetRandomChannel() const;
    /// Whether the customers on their way to the channel would still fit in its queue.
    bool ChannelOnWayNotFull(int channelIndex) const;
    /// Whether the channel is open and its queue has room.
    bool ChannelNotFull(int channelIndex) const;
    /// Puts a customer at the end of a channel's queue; one already in it is logged and left.
    void AddToChannelQueueDic(int channelIdx, int customerGUID);
    /// Gives those who are left in its queue.
    List<int> RemoveCustomerFromChannel(int customerGUID);
    /// The channel in whose queue the customer stands; null when in none.
    Ptr<ChannelInfo> GetChannelInfoByCustomer(int customerGUID);
    /// Whether the customer heads a queue, and so may check in.
    bool CheckIsFristInChannel(int customerGUID) const;
    /// The ids of the customers queued at each channel, by channel id.
    const OrderedMap<int, List<int>>& channelQueueDic() const { return _channelQueueDic; }
    /// The mean length of the open channels' queues.
    float ChannelPerson() const;

    // The scene.
    /// Shows the channel's station while it is open, and its fence while it is not.
    void UpdateChannelStation(const ChannelInfo& info) const;
    /// The channel's station in the scene; null, and logged, when there is none.
    Ref<Node> GetStationByChannelId(int channelId) const;
    /// The fence that closes the channel; null, and logged, when there is none.
    Ref<Node> GetFenceByChannelId(int channelId) const;
    /// Shows the speed-up effect over every open channel while the VIP channel boost runs.
    void OnOpenVipChannel() const;
    /// Hides every speed-up effect.
    void OnVipChannelClose() const;

private:
    friend Singleton;
    GateMgr();

    void InitConfigs();
    void MendGateInfo();
    int NearestLevel(int channelId, int level) const;
    Ptr<ChannelInfo> ChannelToChange(int channelId, int storedCount, std::string_view emptyListError);

    // By channel id.
    List<Ref<Node>> _stationDic;
    List<Ref<Node>> _fenceDic;
    List<Ref<Node>> _speedUpEffect;
    OrderedMap<int, List<int>> _channelQueueDic;

    GateInfo _gateInfo;
    List<ChannelInfo> _channelInfos;
    OrderedMap<int, std::unique_ptr<Observable<int>>> channelLvs_;
    Ptr<const Table<ChannelConfig>> _channelConfigs;
    Ptr<const Table<ChannelLevelConfig>> _channelLevelConfigs;
};

}  // namespace fm
