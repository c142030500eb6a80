#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "foundation/Singleton.h"
#include "traffic/gate/ChannelUIEvent.h"

namespace fm {

struct ChannelInfo;

/// One channel's row on the gate page.
struct ChannelItemData {
    int channelId = 0;
    int curLv = 0;
    int customCount = 0;
    int crowdCount = 0;
    std::string buyCostItemIcon;
    double buyCostNum = 0;
    std::string lvUpCostItemIcon;
    double lvUpCostNum = 0;
    bool isCrowd = false;
    bool isBuy = false;
    /// Whether its buy condition holds; set while it is closed.
    bool isCanBuy = false;
    /// Check-ins a minute.
    float curSpeed = 0;
    float nextSpeed = 0;
    bool isMaxLv = false;
    int conditionId = 0;
    /// The farm that the condition names.
    int condDesParam0 = 0;
    /// Plays the button's effect on the next refresh.
    bool isShowLvUpEffect = false;
};

/// What the gate page shows: a row a channel, by channel id.
class ChannelData : public Object {
public:
    List<ChannelItemData> channelItemDatas;
    /// `None` while the page is closed.
    ChannelPanelTab curTab = ChannelPanelTab::None;
};

/// Fills the gate page's rows from the gate. It holds no rules.
class ChannelUIMgr : public Singleton<ChannelUIMgr> {
public:
    /// A row for each record, in order; rows are reused.
    void SetChannelDatas(const List<ChannelInfo>& infos);
    /// Fills a row from a channel: its state, its queue, and the costs and speeds of this level and the next.
    void SetChannelItemData(ChannelItemData& item, const ChannelInfo& info);
    /// Fills the channel's own row again; logged when the page has no rows or none for it.
    void UpdateChannelData(const ChannelInfo* info);
    /// The queue of the channel's row, and whether it is crowded.
    void UpdateChannelStatus(const ChannelInfo* info);
    void UpdateChannelCrowdStatus(int channelId, int count);
    /// Has the channel's row play its level-up effect when next shown.
    void SetIsShowLvUpEffect(int channelId);

    /// The page's rows and its open tab.
    ChannelData& GetData() { return _data; }
    ChannelPanelTab GetCurTab() const { return _data.curTab; }
    void SetCurBtnTab(ChannelPanelTab tab) { _data.curTab = tab; }
    /// Whether the channel's queue has reached the length at which it counts as crowded.
    static bool CheckChannelIsCrowd(const ChannelInfo& info);
    /// The rows outlive the world; nothing to close.
    void OnCloseGame() {}

private:
    friend Singleton;
    ChannelUIMgr() = default;

    /// Speed from the seconds one check-in takes; a rate of 0 keeps `speed` and is logged.
    static void SetSpeed(float& speed, float rate, int channelId, int level);

    ChannelData _data;
};

}  // namespace fm
