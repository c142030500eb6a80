#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"
#include "screens/farm/management/FarmManagementEvent.h"

namespace fm {

class FarmManagementMgr;

/// The management page's controller for one world: opens the page on a tab, fills its rows, and watches the stored
/// campaign, which it ends when its time is over.
class FarmManagementCtrl : public Object {
public:
    /// Reads the campaign record; 0.1 s later tells the main menu whether a campaign runs.
    FarmManagementCtrl();
    /// Stops its timers, stores the record and lets go of the hub.
    void OnCloseGame();

    void ShowUI(FarmManagementPanelTab tab);
    void OnBtnTabClick(FarmManagementPanelTab tab);
    void OnPanelClose();
    void OnBuyFarm(int farmId, Vec3 targetPos);
    void OnRefreshFinanceUI(FinanceStatusType type);
    /// The campaign tab's buy, which buys nothing.
    void OnBuyAdActivity(int /*index*/) {}
    void OnSelectAdActivity(int index);

    void RefreshUI();
    void ShowPanel(FarmManagementPanelTab tab);
    void UpdateBuildData();
    void UpdateFinanceData();
    void UpdateAdData() {}

private:
    void CreateAdActivityUpdate();
    void OnAdActivityTick();

    FarmManagementMgr& _mgr;
    Subscription disposable;
    Subscription disposable2;
};

}  // namespace fm
