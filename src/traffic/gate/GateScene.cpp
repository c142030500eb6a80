/*
 * Links channels to their nodes in the scene by position: the child at index 2 under the station
 * or fence root belongs to channel 2. InitStationAndFenceDic fills the lists, and the other
 * methods look nodes up there to show or hide them, so it has to run first.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

constexpr std::string_view kStationNode = "StationNode";
constexpr std::string_view kFenceNode = "FenceNode";
constexpr std::string_view kSpeedUpEffect = "fx_damen_jiasu";

// Tells an unfilled list from a single missing node, so the log shows whether the whole root or
// one channel is affected. A null entry counts as missing.
Ref<Node> NodeOf(const List<Ref<Node>>& nodes, int channelId, std::string_view emptyError, std::string_view kind) {
    if (nodes.empty()) {
        Log::Error("{}", emptyError);
        return nullptr;
    }
    if (!nodes.HasIndex(channelId) || !nodes[channelId]) {
        Log::Error("没有找到对应{}游戏物体，channelId为：{}", kind, channelId);
        return nullptr;
    }
    return nodes[channelId];
}

}  // namespace

void GateMgr::InitStationAndFenceDic() {
    _stationDic.clear();
    _speedUpEffect.clear();
    _fenceDic.clear();
    if (const Ref<Node> stations = Node::Find(kStationNode)) {
        for (const Ref<Node>& station : stations->Children()) {
            _stationDic.push_back(station);
            const Ref<Node> effect = station->Child(kSpeedUpEffect);
            if (effect) effect->SetActive(false);
            // Stored even when null, so that the effects keep the same indexes as the stations.
            _speedUpEffect.push_back(effect);
        }
    } else {
        Log::Error("没有找到通道站台节点！");
    }
    if (const Ref<Node> fences = Node::Find(kFenceNode)) {
        for (const Ref<Node>& fence : fences->Children()) _fenceDic.push_back(fence);
    } else {
        Log::Error("没有找到通道栅栏节点！");
    }
}

void GateMgr::UpdateChannelStation(const ChannelInfo& info) const {
    // The two lookups are independent: if the station is missing, the fence is still switched.
    if (const Ref<Node> station = GetStationByChannelId(info.channelId)) station->SetActive(info.isOpen);
    if (const Ref<Node> fence = GetFenceByChannelId(info.channelId)) fence->SetActive(!info.isOpen);
}

Ref<Node> GateMgr::GetStationByChannelId(int channelId) const {
    return NodeOf(_stationDic, channelId, "通道站台字典为空！", "站台");
}

Ref<Node> GateMgr::GetFenceByChannelId(int channelId) const {
    return NodeOf(_fenceDic, channelId, "通道栅栏字典为空！", "栅栏");
}

void GateMgr::OnOpenVipChannel() const {
    for (const ChannelInfo& info : _channelInfos) {
        // Effects are optional, so a missing one is passed over without a log entry.
        if (!info.isOpen || !_speedUpEffect.HasIndex(info.channelId)) continue;
        if (const Ref<Node> effect = _speedUpEffect[info.channelId]) effect->SetActive(true);
    }
}

// Goes through the effects and not the open channels, so none stays lit whatever the channels'
// state.
void GateMgr::OnVipChannelClose() const {
    for (const Ref<Node>& effect : _speedUpEffect) {
        if (effect) effect->SetActive(false);
    }
}

}  // namespace fm
