#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class MainMenuUIMgr;

/// Listens for whatever changes the main menu or the top bar, writes it into the shared view model, and shows both
/// again. One is made for each world.
class MainMenuUICtrl : public Object {
public:
    MainMenuUICtrl();
    /// Before the world goes: the listeners go, and the first-interaction flag is stored.
    void OnCloseGame();

    void RefreshSaleSpeedUI();
    /// Shows the menu page and the top bar again with the view model.
    void RefreshUI();

    void ShowUI();
    void RefreshOfflineAgentUI();
    void OnVipNpcArrive();
    void DoHideTVBtn();
    void DoShowVipChannelBtn(bool show);
    void DoShowVipTradeBtn(bool show);
    void DoShowVipTrainBtn(bool show);
    void ShowDoubleBtn();
    void OnAdActivityStart(bool isStart);
    void OnInitDoubleSaveData();
    void OnHasDoubleGiftBagStateChange(bool has);

private:
    void OnFirstSecond();

    MainMenuUIMgr& mgr;
    /// The one-second wait after the world's start.
    Subscription disposable;
};

}  // namespace fm
