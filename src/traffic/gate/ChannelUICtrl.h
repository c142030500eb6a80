#pragma once

#include "engine/core/Object.h"
#include "traffic/gate/ChannelUIEvent.h"

namespace fm {

class ChannelUIMgr;

/// The gate page's controller: opens the page, charges for a channel or a level, and hands the result to the gate.
/// It lives from a world's start to its close.
class ChannelUICtrl : public Object {
public:
    /// Takes the page's model and listens for the page's requests.
    ChannelUICtrl();

    /// Listens for the page's requests; `OnCloseGame` stops.
    void Init();
    void OnCloseGame();

    /// Opens the page at its channel list.
    void ShowUI();
    /// Switches to a tab, with its rows filled; the open tab again does nothing.
    void OnBtnTabClick(ChannelPanelTab tab);
    /// Shows the page with its rows, at that tab.
    void ShowPanel(ChannelPanelTab tab);
    /// Remembers that no tab is open.
    void OnPanelClose();

    /// Charges a channel's price, or its next level's, and has the gate grant it.
    void OnBuyChannel(int channelId);
    void OnChannelLvUp(int channelId);
    /// A queue has changed: checks the crowd, and refreshes the open page.
    void RefreshChannelStatus(int channelId);

    /// Fills every row from the gate, or the row of one channel.
    void UpdateManagementData();
    void UpdateManagementDataById(int channelId);
    /// The page has no second tab to fill.
    void UpdateGeneralizeData() {}

private:
    void AddListeners();
    /// Once a channel is paid for: stores the progress and shows the channel's new state with the level-up effect.
    void ShowPaid(int channelId);

    ChannelUIMgr& _mgr;
};

}  // namespace fm
