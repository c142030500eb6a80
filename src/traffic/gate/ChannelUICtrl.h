#pragma once

#include "engine/core/Object.h"
#include "traffic/gate/ChannelUIEvent.h"

namespace fm {

class ChannelUIMgr;

/// The gate page's controller: opens the page, charges for a channel or a level, and hands the result to the gate.
/// It lives from a world's start to its close.
class ChannelUICtrl : public Object {
public:
    ChannelUICtrl();

    void Init();
    void OnCloseGame();

    void ShowUI();
    void OnBtnTabClick(ChannelPanelTab tab);
    void ShowPanel(ChannelPanelTab tab);
    void OnPanelClose();

    void OnBuyChannel(int channelId);
    void OnChannelLvUp(int channelId);
    /// A queue has changed: checks the crowd, and refreshes the open page.
    void RefreshChannelStatus(int channelId);

    void UpdateManagementData();
    void UpdateManagementDataById(int channelId);
    void UpdateGeneralizeData() {}

private:
    void AddListeners();
    /// Once a channel is paid for: stores the progress and shows the channel's new state with the level-up effect.
    void ShowPaid(int channelId);

    ChannelUIMgr& _mgr;
};

}  // namespace fm
