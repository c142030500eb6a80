/*
 * Turns the gate page's requests into charges, saved progress and a redrawn page. A purchase runs
 * from a row's event through the charge to a success event, on which GateCtrl changes the gate;
 * the row is then read back from GateMgr and shown. ChannelUIMgr holds the rows and the open tab,
 * and a tab of `None` stands for a closed page.
 */
#include "traffic/gate/ChannelUICtrl.h"

#include "foundation/ui/VoUIPage.h"
#include "screens/farm/upgrade/UpgradeSave.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/ChannelPanel.h"
#include "traffic/gate/ChannelUIMgr.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

constexpr const char* kChargeTag = "ChannelPanel";

}  // namespace

ChannelUICtrl::ChannelUICtrl() : _mgr(ChannelUIMgr::Instance()) {
    AddListeners();
}

void ChannelUICtrl::Init() {
    AddListeners();
}

void ChannelUICtrl::AddListeners() {
    ChannelUIEvent::onBuyChannel.Add(this, &ChannelUICtrl::OnBuyChannel);
    ChannelUIEvent::onChannelLvUp.Add(this, &ChannelUICtrl::OnChannelLvUp);
    ChannelUIEvent::onBtnTabClick.Add(this, &ChannelUICtrl::OnBtnTabClick);
    ChannelUIEvent::onPanelClose.Add(this, &ChannelUICtrl::OnPanelClose);
    ChannelUIEvent::showChannelPanel.Add(this, &ChannelUICtrl::ShowUI);
    ChannelUIEvent::refreshChannelUIStatus.Add(this, &ChannelUICtrl::RefreshChannelStatus);
}

// Mirrors AddListeners: an event added there has to be removed here as well, or it would still
// call this controller after the world has closed.
void ChannelUICtrl::OnCloseGame() {
    ChannelUIEvent::onBuyChannel.Remove(this, &ChannelUICtrl::OnBuyChannel);
    ChannelUIEvent::onChannelLvUp.Remove(this, &ChannelUICtrl::OnChannelLvUp);
    ChannelUIEvent::onBtnTabClick.Remove(this, &ChannelUICtrl::OnBtnTabClick);
    ChannelUIEvent::onPanelClose.Remove(this, &ChannelUICtrl::OnPanelClose);
    ChannelUIEvent::showChannelPanel.Remove(this, &ChannelUICtrl::ShowUI);
    ChannelUIEvent::refreshChannelUIStatus.Remove(this, &ChannelUICtrl::RefreshChannelStatus);
}

void ChannelUICtrl::ShowUI() {
    OnBtnTabClick(ChannelPanelTab::Management);
}

void ChannelUICtrl::OnBtnTabClick(ChannelPanelTab tab) {
    // The open tab is not built twice. This relies on OnPanelClose having set `None`, since ShowUI
    // comes through here too.
    if (tab == _mgr.GetCurTab()) return;
    // Stored before ShowPanel, because the page reads curTab from the data to mark the tab.
    _mgr.SetCurBtnTab(tab);
    if (tab == ChannelPanelTab::Management) UpdateManagementData();
    ShowPanel(tab);
}

void ChannelUICtrl::ShowPanel(ChannelPanelTab tab) {
    VoUIPage::ShowPage<ChannelPanel>(PageData(&_mgr.GetData()), static_cast<int>(tab));
}

void ChannelUICtrl::OnPanelClose() {
    _mgr.SetCurBtnTab(ChannelPanelTab::None);
}

void ChannelUICtrl::UpdateManagementData() {
    _mgr.SetChannelDatas(GateMgr::Instance().GetChannelInfos());
}

void ChannelUICtrl::UpdateManagementDataById(int channelId) {
    // An unknown id yields a null record, which the manager logs and ignores.
    _mgr.UpdateChannelData(GateMgr::Instance().GetChannelInfoById(channelId).Get());
}

void ChannelUICtrl::OnBuyChannel(int channelId) {
    const Ptr<const ChannelConfig> config = GateMgr::Instance().GetChannelConfig(channelId);
    if (!config) return;
    // The price comes from the config and not from the row. A failed charge ends here, before the
    // success event, so the channel stays closed and nothing is saved.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(config->costId), config->costNum, kChargeTag)) return;
    // Raised before ShowPaid, because the gate opens the channel on this event and ShowPaid then
    // saves and displays the gate's state.
    ChannelUIEvent::onBuyChannelSuccess.Raise(channelId);
    ShowPaid(channelId);
}

void ChannelUICtrl::OnChannelLvUp(int channelId) {
    GateMgr& gate = GateMgr::Instance();
    const Ptr<ChannelInfo> info = gate.GetChannelInfoById(channelId);
    if (!info) return;
    // The price belongs to the level being reached: a channel at level 4 pays what level 5 lists.
    // No config for that level means the top is reached, and nothing is charged.
    const Ptr<const ChannelLevelConfig> next = gate.GetChannelLevelConfig(channelId, info->channelLevel + 1);
    if (!next) return;
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(next->costId), next->costNum, kChargeTag)) return;
    ChannelUIEvent::onChannelLvUpSuccess.Raise(channelId);
    ShowPaid(channelId);
}

void ChannelUICtrl::ShowPaid(int channelId) {
    UpgradeSave::SaveProgress();
    UpdateManagementDataById(channelId);
    // Must precede ShowPanel, as the row looks at the flag while it refreshes.
    _mgr.SetIsShowLvUpEffect(channelId);
    ShowPanel(ChannelPanelTab::Management);
}

void ChannelUICtrl::RefreshChannelStatus(int channelId) {
    const Ptr<ChannelInfo> info = GateMgr::Instance().GetChannelInfoById(channelId);
    // The crowd signal goes out even when the page is closed; only the row update below needs an
    // open page.
    if (info && ChannelUIMgr::CheckChannelIsCrowd(*info)) ChannelUIEvent::onChannelIsCrowd.Raise();
    if (_mgr.GetCurTab() == ChannelPanelTab::None) return;
    _mgr.UpdateChannelStatus(info.Get());
    ShowPanel(ChannelPanelTab::Management);
}

}  // namespace fm
