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
    FarmUICtrl();
    /// Adds the listeners once more; nothing calls it.
    void Init();
    void OnCloseGame();

    void OnLvUpFarmPrice(int farmId);
    void OnLvUpWaiter(int farmId);
    void OnLvUpTradeTime(int farmId);
    void OnLvUpFarmFarmer(int farmId);
    void OnLvUpFarmProductSpeed(int farmId);
    void OnLvUpVipCustomer(int farmId);
    void OnLvUpVipFarmer(int farmId);
    void OnLvUpCropStrengthen(int farmId);

    // The older farm page's own events.
    void ShowUI(int farmId);
    void OnBtnTabClick(FarmUIPanelTab tab);
    void OnPanelClose();
    void ShowPanel(FarmUIPanelTab tab);

    void UpdateUpgradeData();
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
