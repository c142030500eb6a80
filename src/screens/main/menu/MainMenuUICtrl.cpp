/*
 * Turns game events into changes of one shared view model and shows the menu page and the top bar
 * again after each. The constructor registers the listeners and OnCloseGame removes them, so the
 * two lists must stay matched. Most handlers go through SetAndRefresh, which writes one flag and
 * ends in RefreshUI; that brings the double-income time up to date and hands the model to both
 * pages. The model belongs to the MainMenuUIMgr singleton and outlives this object, so a flag
 * carries over into the next world unless it is reset.
 */
#include "screens/main/menu/MainMenuUICtrl.h"

#include "engine/reactive/Timer.h"
#include "foundation/GameEvent.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/menu/MainMenuUIData.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/menu/MainMenuUIMgr.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "shop/double/DoubleUIEvent.h"
#include "shop/double/DoubleUIMgr.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"

namespace fm {
namespace {

constexpr float kGiftBagWait = 1;

}  // namespace

MainMenuUICtrl::MainMenuUICtrl() : mgr(MainMenuUIMgr::Instance()) {
    // The model may still hold true from the previous world, so the flag is lowered before this
    // world's wait begins.
    mgr.SetCanShowGiftBagBtn(false);

    MainMenuUIEvent::refreshSaleSpeedUI.Add(this, &MainMenuUICtrl::RefreshSaleSpeedUI);
    MainMenuUIEvent::refreshOfflineAgentUI.Add(this, &MainMenuUICtrl::RefreshOfflineAgentUI);
    MainMenuUIEvent::showMainMenuUI.Add(this, &MainMenuUICtrl::ShowUI);
    GameEvent::onVipNpcArrive.Add(this, &MainMenuUICtrl::OnVipNpcArrive);
    MainMenuUIEvent::hideTVBtn.Add(this, &MainMenuUICtrl::DoHideTVBtn);
    MainMenuUIEvent::showVipChannelBtn.Add(this, &MainMenuUICtrl::DoShowVipChannelBtn);
    MainMenuUIEvent::showVipTradeBtn.Add(this, &MainMenuUICtrl::DoShowVipTradeBtn);
    MainMenuUIEvent::showVipTrainBtn.Add(this, &MainMenuUICtrl::DoShowVipTrainBtn);
    GameEvent::onNoodGuideComplete.Add(this, &MainMenuUICtrl::ShowDoubleBtn);
    FarmManagementEvent::onAdActivityStart.Add(this, &MainMenuUICtrl::OnAdActivityStart);
    DoubleUIEvent::onDoubleSaveDataUpdate.Add(this, &MainMenuUICtrl::OnInitDoubleSaveData);
    ShopEvent::onHasDoubleGiftBagStateChange.Add(this, &MainMenuUICtrl::OnHasDoubleGiftBagStateChange);

    disposable.Cancel();
    // The timer repeats, but OnFirstSecond cancels it on its first tick, so the flag is raised
    // once for each controller.
    disposable = Timer::Every(this, kGiftBagWait, [this] { OnFirstSecond(); });
}

void MainMenuUICtrl::OnFirstSecond() {
    mgr.SetCanShowGiftBagBtn(true);
    RefreshUI();
    disposable.Cancel();
}

void MainMenuUICtrl::OnCloseGame() {
    // Stops a wait that has not run out yet, so that OnFirstSecond cannot show the pages again
    // after the world has closed.
    disposable.Cancel();
    // Each pair of event and method repeats one from the constructor. A listener added there needs
    // its removal here, or the event would keep a link to a controller whose world is gone.
    MainMenuUIEvent::refreshSaleSpeedUI.Remove(this, &MainMenuUICtrl::RefreshSaleSpeedUI);
    MainMenuUIEvent::refreshOfflineAgentUI.Remove(this, &MainMenuUICtrl::RefreshOfflineAgentUI);
    MainMenuUIEvent::showMainMenuUI.Remove(this, &MainMenuUICtrl::ShowUI);
    GameEvent::onVipNpcArrive.Remove(this, &MainMenuUICtrl::OnVipNpcArrive);
    MainMenuUIEvent::hideTVBtn.Remove(this, &MainMenuUICtrl::DoHideTVBtn);
    MainMenuUIEvent::showVipChannelBtn.Remove(this, &MainMenuUICtrl::DoShowVipChannelBtn);
    MainMenuUIEvent::showVipTradeBtn.Remove(this, &MainMenuUICtrl::DoShowVipTradeBtn);
    MainMenuUIEvent::showVipTrainBtn.Remove(this, &MainMenuUICtrl::DoShowVipTrainBtn);
    GameEvent::onNoodGuideComplete.Remove(this, &MainMenuUICtrl::ShowDoubleBtn);
    FarmManagementEvent::onAdActivityStart.Remove(this, &MainMenuUICtrl::OnAdActivityStart);
    DoubleUIEvent::onDoubleSaveDataUpdate.Remove(this, &MainMenuUICtrl::OnInitDoubleSaveData);
    ShopEvent::onHasDoubleGiftBagStateChange.Remove(this, &MainMenuUICtrl::OnHasDoubleGiftBagStateChange);
    mgr.SaveData();
}

void MainMenuUICtrl::RefreshUI() {
    // The model holds only a copy of the seconds left, so it is read anew before the pages are
    // shown.
    mgr.UpdateDoubleRemainTime();
    MainMenuUIData* const data = mgr.GetData();
    VoUIPage::ShowPage<MainMenuUIPanel>(PageData(data));
    VoUIPage::ShowPage<TopFixedPanel>(PageData(data));
}

// The flag is a pointer to a member, so one method serves many handlers: OnVipNpcArrive passes
// isShowTV with true. Without a model the write is skipped, but the pages are still shown.
void MainMenuUICtrl::SetAndRefresh(bool MainMenuUIData::*flag, bool value) {
    if (MainMenuUIData* const data = mgr.GetData()) data->*flag = value;
    RefreshUI();
}

void MainMenuUICtrl::RefreshSaleSpeedUI() {
    RefreshUI();
}

void MainMenuUICtrl::ShowUI() {
    if (MainMenuUIData* const data = mgr.GetData()) {
        data->hasAgent = OfflineMgr::Instance().GetHasOfflineAgent();
        // These two may still be true from the world before, since the model is not rebuilt.
        data->isShowTV = false;
        data->isShowVipChannel = false;
        data->hasDoubleGiftBag = ShopMgr::Instance().hasDoubleGiftBag();
    }
    RefreshUI();
}

void MainMenuUICtrl::RefreshOfflineAgentUI() {
    SetAndRefresh(&MainMenuUIData::hasAgent, OfflineMgr::Instance().GetHasOfflineAgent());
}

void MainMenuUICtrl::OnVipNpcArrive() {
    SetAndRefresh(&MainMenuUIData::isShowTV, true);
}

void MainMenuUICtrl::DoHideTVBtn() {
    SetAndRefresh(&MainMenuUIData::isShowTV, false);
}

void MainMenuUICtrl::DoShowVipChannelBtn(bool show) {
    SetAndRefresh(&MainMenuUIData::isShowVipChannel, show);
}

void MainMenuUICtrl::DoShowVipTradeBtn(bool show) {
    SetAndRefresh(&MainMenuUIData::isShowVipTrade, show);
}

void MainMenuUICtrl::DoShowVipTrainBtn(bool show) {
    SetAndRefresh(&MainMenuUIData::isShowVipTrain, show);
}

void MainMenuUICtrl::ShowDoubleBtn() {
    SetAndRefresh(&MainMenuUIData::isShowDoubleBtn, true);
}

void MainMenuUICtrl::OnAdActivityStart(bool isStart) {
    // The flag is the reverse of the argument: a start passes true, writes false and so hides the
    // marker.
    SetAndRefresh(&MainMenuUIData::isShowAdActivityRedImg, !isStart);
}

void MainMenuUICtrl::OnInitDoubleSaveData() {
    RefreshUI();
}

void MainMenuUICtrl::OnHasDoubleGiftBagStateChange(bool has) {
    SetAndRefresh(&MainMenuUIData::hasDoubleGiftBag, has);
}

}  // namespace fm
