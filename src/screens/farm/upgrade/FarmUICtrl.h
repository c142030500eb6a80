#pragma once

#include <string>

#include "engine/core/Object.h"
#include "screens/farm/upgrade/FarmUIEvent.h"

namespace fm {

class FarmUIMgr;
struct FarmInfo;

/// Turns the farm level screens' requests into granted levels: it finds the next level's row, checks its limits,
/// charges its cost (the price level has been paid by whoever asks) and raises the success event, whose listener
/// applies the level at once; then it refreshes the view data. It never writes a level itself. One lives for each
/// world.
class FarmUICtrl : public Object {
public:
    /// Takes the model and listens for the page's events and the eight level-up requests.
    FarmUICtrl();
    /// Adds the listeners once more; nothing calls it.
    void Init();
    /// Stops listening, before a world is reloaded and on quit.
    void OnCloseGame();

    /// Grants the price level that the page has paid for, and marks the crop icon's change for the page.
    void OnLvUpFarmPrice(int farmId);

    // Each of the others charges its next level, grants it and refreshes the rows that it changes.
    void OnLvUpWaiter(int farmId);
    void OnLvUpTradeTime(int farmId);
    void OnLvUpFarmFarmer(int farmId);
    void OnLvUpFarmProductSpeed(int farmId);
    void OnLvUpVipCustomer(int farmId);
    void OnLvUpVipFarmer(int farmId);
    void OnLvUpCropStrengthen(int farmId);

    // The older farm page's own events.
    /// Opens the page on a farm, at its upgrade tab.
    void ShowUI(int farmId);
    /// Switches the page to a tab, with that tab's data refreshed.
    void OnBtnTabClick(FarmUIPanelTab tab);
    /// Remembers that no tab is open.
    void OnPanelClose();
    /// Shows the page with its data, at that tab.
    void ShowPanel(FarmUIPanelTab tab);

    /// Refreshes the five rows of the upgrade tab from the shown farm.
    void UpdateUpgradeData();
    /// Refreshes the three rows of the VIP tab from the shown farm.
    void UpdateGeneralizeData();

    /// "farm_upgrade_real", with the farm's levels as they are now.
    static void EventUpgradeFarm(const FarmInfo& farmInfo, const std::string& type);
    /// "farm_promote_new": `index` 1 VIP customers, 2 VIP workers, 3 crop strengthening.
    static void EventUpgradeVip(int farmId, int index, int lv);

private:
    void InitListener();
    void RemoveListener();

    FarmUIMgr& _mgr;
};

}  // namespace fm
