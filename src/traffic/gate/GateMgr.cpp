/*
 * Keeps two views of the channels in step: the saved record of open flags and levels, and the
 * working list built from it for the running world. Loading repairs the record first, so later
 * steps can index both of its lists with one channel id. A purchase then changes the record and
 * the working entry together and passes the new state to the attributes. InitChennalInfos switches
 * stations and fences, so the scene nodes must have been collected before it runs. Changes reach
 * storage through SaveData.
 */
#include "traffic/gate/GateMgr.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/records/ConfigEnums.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/items/AttributeMgr.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {

GateMgr::GateMgr() {
    InitConfigs();
}

void GateMgr::InitConfigs() {
    const GameDataManager& data = GameDataManager::Instance();
    _channelConfigs = &data.GetAllChannelConfig();
    _channelLevelConfigs = &data.GetAllChannelLevelConfig();
}

void GateMgr::InitGateInfo() {
    _gateInfo = SaveFile::Load<GateInfo>(SaveKey::gateInfoKey).value_or(GateInfo{});
    // An empty list stands for both a missing record and a blank one. The reset also drops levels
    // stored without flags, which would otherwise push the new entries to the wrong index.
    if (_gateInfo.channelOpenMap.empty()) {
        _gateInfo = {};
        const int channels = _channelConfigs ? _channelConfigs->Count() : 0;
        for (int i = 0; i < channels; ++i) {
            _gateInfo.channelOpenMap.push_back(i == GameConst::defaultchannelId);
            _gateInfo.channelLevels.push_back(GameConst::defaultChannelLevel);
        }
        SaveData();
    }
    MendGateInfo();

    // Destroys the previous world's observables, so a pointer from GetChannelLv must not be kept
    // beyond this point.
    channelLvs_.Clear();
    for (int i = 0; i < _gateInfo.channelLevels.Count(); ++i) {
        const int level = _gateInfo.channelLevels[i];
        channelLvs_[i] = std::make_unique<Observable<int>>(level);
        AttributeMgr::Instance().ChangeAttributeValue(BuildType::Channel, i, AttributeType::ChannelLv, level);
    }
}

// A damaged record would otherwise index past a list or leave the customers with no channel to go to.
void GateMgr::MendGateInfo() {
    List<bool>& open = _gateInfo.channelOpenMap;
    List<int>& levels = _gateInfo.channelLevels;
    if (open.Count() != levels.Count()) {
        Log::Error("the stored gate ({}) has {} channels open or shut but {} levels; the shorter list is filled up",
                   SaveKey::gateInfoKey, open.Count(), levels.Count());
        while (open.Count() < levels.Count()) open.push_back(false);
        while (levels.Count() < open.Count()) levels.push_back(GameConst::defaultChannelLevel);
    }
    for (int i = 0; i < levels.Count(); ++i) {
        const int nearest = NearestLevel(i, levels[i]);
        if (nearest == levels[i]) continue;
        Log::Error("channel {} is stored at level {} in {}, which the table lacks; it is at level {}", i, levels[i],
                   SaveKey::gateInfoKey, nearest);
        levels[i] = nearest;
    }
    // With the default channel shut but another one open, the record stays as it is.
    const int defaultChannel = GameConst::defaultchannelId;
    if (open.HasIndex(defaultChannel) && !open[defaultChannel]) {
        bool anyOpen = false;
        for (bool isOpen : open) anyOpen |= isOpen;
        if (!anyOpen) {
            Log::Error("the stored gate ({}) has no open channel, so channel {} is opened", SaveKey::gateInfoKey,
                       defaultChannel);
            open[defaultChannel] = true;
        }
    }
}

// Picks this channel's row with the closest level. For rows 1 to 5, a stored 9 becomes 5 and a
// stored 0 becomes 1. On a tie the row met first wins, because only a smaller distance replaces
// it. Without a table, or a row for the channel, the level comes back unchanged.
int GateMgr::NearestLevel(int channelId, int level) const {
    if (GetChannelLevelConfig(channelId, level)) return level;
    int best = level;
    int bestDistance = -1;
    if (!_channelLevelConfigs) return level;
    for (const ChannelLevelConfig& row : *_channelLevelConfigs) {
        if (row.id / kChannelKeyStride != channelId) continue;
        const int distance = std::abs(row.level - level);
        if (bestDistance < 0 || distance < bestDistance) {
            best = row.level;
            bestDistance = distance;
        }
    }
    return best;
}

void GateMgr::InitChennalInfos() {
    _channelInfos.clear();
    for (int i = 0; i < _gateInfo.channelOpenMap.Count(); ++i) {
        const int level = _gateInfo.channelLevels[i];
        const Ptr<const ChannelLevelConfig> row = GetChannelLevelConfig(i, level);
        if (!row) continue;
        ChannelInfo info;
        info.channelId = i;
        info.isOpen = _gateInfo.channelOpenMap[i];
        info.channelLevel = level;
        info.rate = row->rate;
        info.maxSize = row->maxSize;
        info.crowdCount = row->crowdCount;
        info.curCustomerCount = 0;
        AttributeMgr::Instance().ChangeAttributeValue(BuildType::Channel, i, AttributeType::IsBuy, info.isOpen ? 1 : 0);
        _channelInfos.push_back(info);
        UpdateChannelStation(info);
    }
    // Done once, after the loop has switched the stations and fences, so the ways are worked out
    // from the final layout.
    NavPathMgr::Instance().RefreshNavMesh(false);
}

void GateMgr::SaveData() const {
    // After OnCloseGame the lists are empty, and writing them would replace the good record.
    if (_gateInfo.channelOpenMap.empty()) return;
    SaveFile::Save(SaveKey::gateInfoKey, _gateInfo);
}

void GateMgr::OnCloseGame() {
    // Must come first: once the lists are cleared, SaveData writes nothing.
    SaveData();
    _stationDic.clear();
    _speedUpEffect.clear();
    _fenceDic.clear();
    _channelQueueDic.Clear();
    _gateInfo.channelOpenMap.clear();
    _gateInfo.channelLevels.clear();
    _channelInfos.clear();
}

// The working list and the observed levels keep their values until the next world starts, and
// nothing is written to storage here.
void GateMgr::OnRebirth() {
    for (int i = 0; i < _gateInfo.channelOpenMap.Count(); ++i) {
        _gateInfo.channelOpenMap[i] = i == GameConst::defaultchannelId;
    }
    for (int& level : _gateInfo.channelLevels) level = GameConst::defaultChannelLevel;
}

// The id is used directly as a position in the working list. A negative id returns null without a
// log entry.
Ptr<ChannelInfo> GateMgr::GetChannelInfoById(int channelId) {
    if (channelId < 0) return nullptr;
    if (_channelInfos.empty()) {
        Log::Error("通道数据为空！");
        return nullptr;
    }
    if (!_channelInfos.HasIndex(channelId)) {
        Log::Error("超出索引，idx为： {}", channelId);
        return nullptr;
    }
    return &_channelInfos[channelId];
}

Ptr<const ChannelConfig> GateMgr::GetChannelConfig(int channelId) const {
    if (!_channelConfigs || channelId < 0 || channelId >= _channelConfigs->Count()) return nullptr;
    return &(*_channelConfigs)[channelId];
}

Ptr<const ChannelLevelConfig> GateMgr::GetChannelLevelConfig(int channelId, int level) const {
    if (!_channelLevelConfigs) return nullptr;
    return _channelLevelConfigs->Find(ChannelLevelKey(channelId, level));
}

Ptr<Observable<int>> GateMgr::GetChannelLv(int channelId) {
    const auto found = channelLvs_.Find(channelId);
    return found ? found->get() : nullptr;
}

// Checks a change against both views before either is touched. The caller passes the length of the
// stored list it will write to. A negative id has already failed in the lookup, so only the upper
// bound is compared here.
Ptr<ChannelInfo> GateMgr::ChannelToChange(int channelId, int storedCount, std::string_view emptyListError) {
    const Ptr<ChannelInfo> info = GetChannelInfoById(channelId);
    if (!info) {
        Log::Error("没有找到对应的通道数据，channelId为： {}", channelId);
        return nullptr;
    }
    if (storedCount == 0) {
        Log::Error("{}", emptyListError);
        return nullptr;
    }
    if (channelId >= storedCount) {
        Log::Error("通道Id越界，channelId为： {}", channelId);
        return nullptr;
    }
    return info;
}

void GateMgr::OnOpenChannel(int channelId) {
    const Ptr<ChannelInfo> info = ChannelToChange(channelId, _gateInfo.channelOpenMap.Count(), "通道开启Map为空！");
    if (!info) return;
    _gateInfo.channelOpenMap[channelId] = true;
    info->isOpen = true;
    AttributeMgr::Instance().ChangeAttributeValue(BuildType::Channel, channelId, AttributeType::IsBuy, 1);
    UpdateChannelStation(*info);
    NavPathMgr::Instance().RefreshNavMesh(false);
}

void GateMgr::OnChannelLvUp(int channelId) {
    const Ptr<ChannelInfo> info = ChannelToChange(channelId, _gateInfo.channelLevels.Count(), "通道等级列表为空！");
    if (!info) return;
    // Looked up before anything changes: at the last level there is no next row, and the record,
    // entry and watchers stay untouched. From level 2, row 3 supplies the new rate, size and crowd
    // count.
    const Ptr<const ChannelLevelConfig> next = GetChannelLevelConfig(channelId, info->channelLevel + 1);
    if (!next) return;
    _gateInfo.channelLevels[channelId] += 1;
    info->channelLevel += 1;
    ChangeChannelLv(channelId, info->channelLevel);
    info->rate = next->rate;
    info->maxSize = next->maxSize;
    info->crowdCount = next->crowdCount;
}

// Leaves the stored level and the ChannelInfo alone; OnChannelLvUp raises those itself before
// calling.
void GateMgr::ChangeChannelLv(int channelId, int level) {
    AttributeMgr::Instance().ChangeAttributeValue(BuildType::Channel, channelId, AttributeType::ChannelLv, level);
    if (const Ptr<Observable<int>> observed = GetChannelLv(channelId)) observed->Set(level);
}

}  // namespace fm
