/*
 * Translates the gate's channel records into the rows that the page draws, and keeps them between
 * openings. SetChannelDatas fills the whole list, after which single rows are updated by using the
 * channel id as the index. Bad input is logged and leaves the affected values as they were.
 */
#include "traffic/gate/ChannelUIMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "state/conditions/ConditionBase.h"
#include "state/conditions/ConditionMgr.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/items/ItemMgr.h"
#include "traffic/gate/GateInfo.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

constexpr float kSecondsPerMinute = 60;

// Text that is not a whole number is logged and counts as 0, so the row can still be filled.
int ParseWhole(const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    if (!value) Log::Error("a channel's condition needs a whole number, not \"{}\"", text);
    return value.value_or(0);
}

}  // namespace

void ChannelUIMgr::SetChannelDatas(const List<ChannelInfo>& infos) {
    if (infos.empty()) {
        Log::Error("通道数据为空！");
        return;
    }
    // Adjusts the length instead of rebuilding: 3 rows and 5 records add two rows. Kept rows hold
    // on to fields that are not rewritten, such as a pending effect flag.
    List<ChannelItemData>& rows = _data.channelItemDatas;
    while (rows.Count() > infos.Count()) rows.pop_back();
    while (rows.Count() < infos.Count()) rows.emplace_back();
    // Rows follow the order of the records, while later updates look them up by channel id. The
    // records therefore have to be ordered by id, starting at 0.
    for (int i = 0; i < infos.Count(); ++i) SetChannelItemData(rows[i], infos[i]);
}

void ChannelUIMgr::SetChannelItemData(ChannelItemData& item, const ChannelInfo& info) {
    item.channelId = info.channelId;
    item.isBuy = info.isOpen;
    item.curLv = info.channelLevel;
    item.customCount = info.curCustomerCount;
    item.crowdCount = info.crowdCount;
    // Reaching the limit already counts: with a crowdCount of 5, the fifth customer makes the row
    // crowded.
    item.isCrowd = item.customCount >= item.crowdCount;

    GateMgr& gate = GateMgr::Instance();
    if (const Ptr<const ChannelConfig> config = gate.GetChannelConfig(info.channelId)) {
        item.buyCostNum = config->costNum;
        item.buyCostItemIcon = ItemMgr::Instance().GetItemIconNameById(config->costId);
        // The buy condition matters only while the channel is closed. Once it is open, isCanBuy
        // keeps its last value, and ChannelItem no longer depends on it.
        if (!info.isOpen) {
            const int param = ParseWhole(config->conditionParam0);
            const Ptr<const ConditionBase> condition = ConditionMgr::Instance().GetConditionById(config->conditionId);
            // A channel whose condition is not found counts as available.
            item.isCanBuy = condition ? condition->MatchRule(param) : true;
            item.conditionId = config->conditionId;
            item.condDesParam0 = param;
        }
    }
    SetSpeed(item.curSpeed, info.rate, info.channelId, info.channelLevel);

    const Ptr<const ChannelLevelConfig> next = gate.GetChannelLevelConfig(info.channelId, item.curLv + 1);
    // No config for the next level marks the top. The next cost and speed then keep their old
    // values, so readers must check isMaxLv first.
    item.isMaxLv = !next;
    if (!next) return;
    item.lvUpCostNum = next->costNum;
    item.lvUpCostItemIcon = ItemMgr::Instance().GetItemIconNameById(next->costId);
    SetSpeed(item.nextSpeed, next->rate, info.channelId, item.curLv + 1);
}

void ChannelUIMgr::SetSpeed(float& speed, float rate, int channelId, int level) {
    if (rate == 0) {
        Log::Error("rate为0，channelId为：{}   channelLv为：{}", channelId, level);
        return;
    }
    // A check-in of 2.5 seconds gives 60 / 2.5 = 24 a minute. A rate of 0 has returned above,
    // before the division.
    speed = kSecondsPerMinute / rate;
}

void ChannelUIMgr::UpdateChannelData(const ChannelInfo* info) {
    if (!info) {
        Log::Error("通道数据为空！");
        return;
    }
    List<ChannelItemData>& rows = _data.channelItemDatas;
    if (rows.empty()) {
        Log::Error("View层通道数据为空！");
        return;
    }
    // With 4 rows, ids 0 to 3 are valid.
    if (!rows.HasIndex(info->channelId)) {
        Log::Error("通道Id越界，channelId为： {}", info->channelId);
        return;
    }
    SetChannelItemData(rows[info->channelId], *info);
}

// The light update for queue changes: it touches the count and the crowd flag and leaves costs,
// speeds and condition alone.
void ChannelUIMgr::UpdateChannelStatus(const ChannelInfo* info) {
    if (!info) {
        Log::Error("通道数据为空！");
        return;
    }
    UpdateChannelCrowdStatus(info->channelId, info->curCustomerCount);
}

void ChannelUIMgr::UpdateChannelCrowdStatus(int channelId, int count) {
    List<ChannelItemData>& rows = _data.channelItemDatas;
    if (rows.empty()) {
        Log::Error("data数据为空！");
        return;
    }
    if (!rows.HasIndex(channelId)) {
        Log::Error("通道Id越界，ChannelId为：{}", channelId);
        return;
    }
    rows[channelId].customCount = count;
    rows[channelId].isCrowd = count >= rows[channelId].crowdCount;
}

void ChannelUIMgr::SetIsShowLvUpEffect(int channelId) {
    for (ChannelItemData& row : _data.channelItemDatas) {
        // Stays set until ChannelItem::Refresh plays the effect and clears it.
        if (row.channelId == channelId) row.isShowLvUpEffect = true;
    }
}

// Applies the same test as the rows but reads the gate's record, so it also works before any row
// exists.
bool ChannelUIMgr::CheckChannelIsCrowd(const ChannelInfo& info) {
    return info.curCustomerCount >= info.crowdCount;
}

}  // namespace fm
