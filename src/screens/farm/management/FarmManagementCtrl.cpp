/*
 * Connects the management page's events to its manager: a tab request brings the manager's data up
 * to date, and ShowPanel then shows the page with it. The manager's current tab is the shared
 * state that decides whether a request does anything, so closing the page or the game sets it back
 * to None. A timer follows a running campaign each second, redraws the page while it is shown and
 * announces the end. Handlers are added in the constructor and taken away in OnCloseGame.
 */
#include "screens/farm/management/FarmManagementCtrl.h"

#include "engine/reactive/Timer.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/FarmManagementPanel.h"

namespace fm {
namespace {

constexpr float kStartCheckSeconds = 0.1f;
constexpr float kTickSeconds = 1;
constexpr float kBuildVolume = 0.5f;
/// From the farm's camera point to where its build effect goes up.
constexpr Vec3 kBuildEffectOffset{0.6f, 0, -0.6f};

bool PageShown() {
    const Ref<FarmManagementPanel> page = VoUIPage::GetPage<FarmManagementPanel>();
    return page && page->isActive();
}

}  // namespace

FarmManagementCtrl::FarmManagementCtrl() : _mgr(FarmManagementMgr::Instance()) {
    // The stored campaign has to be loaded before the delayed check below asks for its remaining
    // time.
    _mgr.InitAdSaveData();
    FarmManagementEvent::showFarmManagementPanel.Add(this, &FarmManagementCtrl::ShowUI);
    FarmManagementEvent::onBtnTabClick.Add(this, &FarmManagementCtrl::OnBtnTabClick);
    FarmManagementEvent::onPanelClose.Add(this, &FarmManagementCtrl::OnPanelClose);
    FarmManagementEvent::onBuyFarm.Add(this, &FarmManagementCtrl::OnBuyFarm);
    FarmManagementEvent::refreshFinanceUI.Add(this, &FarmManagementCtrl::OnRefreshFinanceUI);
    FarmManagementEvent::onBuyAdActivity.Add(this, &FarmManagementCtrl::OnBuyAdActivity);
    FarmManagementEvent::onSelectAdActivity.Add(this, &FarmManagementCtrl::OnSelectAdActivity);
    // The short delay lets listeners that subscribe just after this constructor still hear the
    // start event.
    disposable2 = Timer::After(this, kStartCheckSeconds, [this] { CreateAdActivityUpdate(); });
}

void FarmManagementCtrl::OnCloseGame() {
    disposable.Cancel();
    disposable2.Cancel();
    _mgr.SaveData();
    // Each Add in the constructor needs its Remove here, or the event would go on calling this
    // controller after the game has closed.
    FarmManagementEvent::showFarmManagementPanel.Remove(this, &FarmManagementCtrl::ShowUI);
    FarmManagementEvent::onBtnTabClick.Remove(this, &FarmManagementCtrl::OnBtnTabClick);
    FarmManagementEvent::onPanelClose.Remove(this, &FarmManagementCtrl::OnPanelClose);
    FarmManagementEvent::onBuyFarm.Remove(this, &FarmManagementCtrl::OnBuyFarm);
    FarmManagementEvent::refreshFinanceUI.Remove(this, &FarmManagementCtrl::OnRefreshFinanceUI);
    FarmManagementEvent::onBuyAdActivity.Remove(this, &FarmManagementCtrl::OnBuyAdActivity);
    FarmManagementEvent::onSelectAdActivity.Remove(this, &FarmManagementCtrl::OnSelectAdActivity);
    // The page goes with its world after this, when nobody hears it close; a tab left chosen would make the next
    // world's request for that tab do nothing.
    _mgr.SetCurBtnTab(FarmManagementPanelTab::None);
}

void FarmManagementCtrl::CreateAdActivityUpdate() {
    if (_mgr.GetAdActivityRemainTime() <= 0) {
        // With no time left the listeners are told so at once, and no ticker is started.
        FarmManagementEvent::onAdActivityStart.Raise(false);
        return;
    }
    // Keeps a single ticker if this runs more than once.
    disposable.Cancel();
    disposable = Timer::Every(this, kTickSeconds, [this] { OnAdActivityTick(); });
}

void FarmManagementCtrl::OnAdActivityTick() {
    const float remain = _mgr.GetAdActivityRemainTime();
    if (PageShown()) RefreshUI();
    // The end is noticed only on a tick: with 0.4 seconds left the campaign goes on, and the next
    // tick, a second later, ends it.
    if (remain > 0) return;
    // The manager closes the campaign before the event goes out, so listeners that ask it find the
    // campaign over.
    _mgr.OnAdActivityOver();
    FarmManagementEvent::onAdActivityStart.Raise(false);
    disposable.Cancel();
}

void FarmManagementCtrl::ShowUI(FarmManagementPanelTab tab) {
    OnBtnTabClick(tab);
}

void FarmManagementCtrl::OnBtnTabClick(FarmManagementPanelTab tab) {
    // A request for the current tab is ignored. This is why OnPanelClose must reset the tab:
    // otherwise the page could not be opened again on the tab it was closed on.
    if (tab == _mgr.GetCurTab()) return;
    _mgr.SetCurBtnTab(tab);
    // The build and finance data are rebuilt from the farm records before the page is shown; other
    // tabs show the manager's data as it stands.
    if (tab == FarmManagementPanelTab::Build) UpdateBuildData();
    if (tab == FarmManagementPanelTab::Finance) UpdateFinanceData();
    ShowPanel(tab);
}

void FarmManagementCtrl::OnPanelClose() {
    _mgr.SetCurBtnTab(FarmManagementPanelTab::None);
}

void FarmManagementCtrl::OnBuyFarm(int farmId, Vec3 /*targetPos*/) {
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    if (!farm) return;
    // Listeners get the grid's id, not the farm's. This event and the sound at the end need no
    // page, while the build effect does.
    FarmManagementEvent::onBuyFarmSuccess.Raise(farm->gridId);
    if (const Ref<FarmManagementPanel> page = VoUIPage::GetPage<FarmManagementPanel>()) {
        const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farm->gridId);
        // Without a grid or focus point only the effect is skipped, and the page still closes. A
        // focus point at (10, 0, 5) puts the effect at (10.6, 0, 4.4).
        if (grid && grid->cameraFocusPoint()) {
            EffectCtrl::Instance().ShowBuildEffect(grid->cameraFocusPoint()->Position() + kBuildEffectOffset);
        }
        page->Hide();
    }
    AudioController::Instance().SoundPlay(AudioName::BuildNewFarm, kBuildVolume);
}

void FarmManagementCtrl::OnRefreshFinanceUI(FinanceStatusType type) {
    // Changes are dropped while the finance tab is out of view; opening it fills the finance data
    // again through OnBtnTabClick.
    if (!PageShown() || _mgr.GetCurTab() != FarmManagementPanelTab::Finance) return;
    _mgr.UpdateStatusItemData(type);
    ShowPanel(FarmManagementPanelTab::Finance);
}

void FarmManagementCtrl::OnSelectAdActivity(int index) {
    // The id is set before the redraw, because the page draws from the manager's data.
    _mgr.SetSelectedAdActivityId(index);
    RefreshUI();
}

void FarmManagementCtrl::RefreshUI() {
    // Shows the current tab again without rebuilding the farm lists, which keeps the redraw on
    // each campaign tick small.
    ShowPanel(_mgr.GetCurTab());
}

void FarmManagementCtrl::ShowPanel(FarmManagementPanelTab tab) {
    // The page receives the address of the manager's data, so updates for a tab must be made
    // before this call.
    VoUIPage::ShowPage<FarmManagementPanel>(PageData(&_mgr.GetData()), static_cast<int>(tab));
}

void FarmManagementCtrl::UpdateBuildData() {
    _mgr.SetFarmBuildData(FarmGridMgr::Instance().GetFarmInfos());
}

void FarmManagementCtrl::UpdateFinanceData() {
    _mgr.SetFinanceData(FarmGridMgr::Instance().GetFarmInfos());
}

}  // namespace fm
