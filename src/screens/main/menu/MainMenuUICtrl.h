#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class MainMenuUIMgr;
struct MainMenuUIData;

/// Listens for whatever changes the main menu or the top bar, writes it into the shared view model, and shows both
/// again. One is made for each world.
class MainMenuUICtrl : public Object {
public:
    MainMenuUICtrl();
    /// Before the world goes: the listeners go, and the first-interaction flag is stored.
    void OnCloseGame();

    /// The sale's pace has changed.
    void RefreshSaleSpeedUI();
    /// Shows the menu page and the top bar again with the view model.
    void RefreshUI();

    /// Shows the menu afresh: the helper and the gift bag as owned, the visitor's and the fast gate's buttons hidden.
    void ShowUI();
    /// The helper has been bought or restored.
    void RefreshOfflineAgentUI();
    /// The visitor's button shows while the visitor waits, and hides.
    void OnVipNpcArrive();
    void DoHideTVBtn();
    /// An offer's button shows or hides.
    void DoShowVipChannelBtn(bool show);
    void DoShowVipTradeBtn(bool show);
    void DoShowVipTrainBtn(bool show);
    /// The double button shows from now on.
    void ShowDoubleBtn();
    /// The campaign's red point shows while no campaign runs.
    void OnAdActivityStart(bool isStart);
    /// Double income has been restored.
    void OnInitDoubleSaveData();
    /// The gift bag has been bought or restored.
    void OnHasDoubleGiftBagStateChange(bool has);

private:
    void OnFirstSecond();
    /// Writes one flag of the view model, when there is one, and shows the menu again.
    void SetAndRefresh(bool MainMenuUIData::*flag, bool value);

    MainMenuUIMgr& mgr;
    /// The one-second wait after the world's start.
    Subscription disposable;
};

}  // namespace fm
