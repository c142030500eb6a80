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
    void InitGateInfo();
    void InitStationAndFenceDic();
    void InitChennalInfos();

    /// Writes nothing between two worlds.
    void SaveData() const;
    void OnCloseGame();
    /// Resets the saved record alone; the next world is built from it.
    void OnRebirth();

    const GateInfo& GetGateInfo() const { return _gateInfo; }
    const List<ChannelInfo>& GetChannelInfos() const { return _channelInfos; }
    Ptr<ChannelInfo> GetChannelInfoById(int channelId);
    Ptr<const ChannelConfig> GetChannelConfig(int channelId) const;
    Ptr<const ChannelLevelConfig> GetChannelLevelConfig(int channelId, int level) const;
    Ptr<Observable<int>> GetChannelLv(int channelId);

    // Buying and levelling, once the price has been paid.
    void OnOpenChannel(int channelId);
    void OnChannelLvUp(int channelId);
    void ChangeChannelLv(int channelId, int level);

    // Queues. The head of a queue is the one who checks in.
    /// The open channel with room and the fewest customers on their way to it; if none has room, any open one.
    int GetAvailableChannelIdx(int customerGUID) const;
    int GetRandomChannel() const;
    bool ChannelOnWayNotFull(int channelIndex) const;
    bool ChannelNotFull(int channelIndex) const;
    void AddToChannelQueueDic(int channelIdx, int customerGUID);
    /// Gives those who are left in its queue.
    List<int> RemoveCustomerFromChannel(int customerGUID);
    Ptr<ChannelInfo> GetChannelInfoByCustomer(int customerGUID);
    bool CheckIsFristInChannel(int customerGUID) const;
    /// The ids of the customers queued at each channel, by channel id.
    const OrderedMap<int, List<int>>& channelQueueDic() const { return _channelQueueDic; }
    /// The mean length of the open channels' queues.
    float ChannelPerson() const;

    // The scene.
    void UpdateChannelStation(const ChannelInfo& info) const;
    Ref<Node> GetStationByChannelId(int channelId) const;
    Ref<Node> GetFenceByChannelId(int channelId) const;
    void OnOpenVipChannel() const;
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
