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
    void SetChannelItemData(ChannelItemData& item, const ChannelInfo& info);
    void UpdateChannelData(const ChannelInfo* info);
    void UpdateChannelStatus(const ChannelInfo* info);
    void UpdateChannelCrowdStatus(int channelId, int count);
    void SetIsShowLvUpEffect(int channelId);

    ChannelData& GetData() { return _data; }
    ChannelPanelTab GetCurTab() const { return _data.curTab; }
    void SetCurBtnTab(ChannelPanelTab tab) { _data.curTab = tab; }
    static bool CheckChannelIsCrowd(const ChannelInfo& info);
    void OnCloseGame() {}

private:
    friend Singleton;
    ChannelUIMgr() = default;

    /// Speed from the seconds one check-in takes; a rate of 0 keeps `speed` and is logged.
    static void SetSpeed(float& speed, float rate, int channelId, int level);

    ChannelData _data;
};

}  // namespace fm
