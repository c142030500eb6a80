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

    /// Opens the page at a tab.
    void ShowUI(FarmManagementPanelTab tab);
    /// Switches to a tab, with its rows filled; the open tab again does nothing.
    void OnBtnTabClick(FarmManagementPanelTab tab);
    /// Remembers that no tab is open.
    void OnPanelClose();
    /// Has a paid-for farm built, with the build effect over it, and closes the page.
    void OnBuyFarm(int farmId, Vec3 targetPos);
    /// Works out one figure of the finance tab again, while that tab shows.
    void OnRefreshFinanceUI(FinanceStatusType type);
    /// The campaign tab's buy, which buys nothing.
    void OnBuyAdActivity(int /*index*/) {}
    /// Marks a campaign as chosen, and shows the page again.
    void OnSelectAdActivity(int index);

    /// Shows the page again at its open tab.
    void RefreshUI();
    /// Shows the page with its data, at that tab.
    void ShowPanel(FarmManagementPanelTab tab);
    /// Fills the build list, or the finance tab, from every farm.
    void UpdateBuildData();
    void UpdateFinanceData();
    /// The campaign tab reads the record itself; nothing to fill.
    void UpdateAdData() {}

private:
    void CreateAdActivityUpdate();
    void OnAdActivityTick();

    FarmManagementMgr& _mgr;
    Subscription disposable;
    Subscription disposable2;
};

}  // namespace fm
