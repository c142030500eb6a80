#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "screens/farm/management/AdActivitySaveData.h"
#include "screens/farm/management/FarmManagementData.h"
#include "state/config/records/ShopConfigs.h"

namespace fm {

struct FarmInfo;

/// The management page's figures for the whole run, and the stored advertising campaign with its arrival boost.
///
/// The campaign record is read again at every world start and written at each save point; a campaign whose time is
/// over counts as none.
class FarmManagementMgr : public Singleton<FarmManagementMgr> {
public:
    /// The page's view data.
    FarmManagementData& GetData() { return _data; }

    // The campaign record.
    /// Reads the record, or makes and stores an empty one, and takes the running campaign's boost.
    void InitAdSaveData();
    /// Seconds left of the running campaign: 0 without one, below 0 once it is over.
    float GetAdActivityRemainTime() const;
    /// Whole seconds from those ticks to now.
    static float GetUseTimeSecond(std::int64_t startTicks);
    /// The row at that position of the campaign table; null, and logged, past its end.
    Ptr<const AdActivityConfig> GetAdActivityConfigById(int index) const;
    /// Stores the record; nothing before it exists.
    void SaveData();
    /// Starts a bought campaign now, stores it and takes its arrival boost.
    void OnBuyAdActivitySuccess(int index);
    /// Ends the running campaign and its boost, and stores that.
    void OnAdActivityOver();
    /// Stores the campaign record.
    void OnCloseGame();
    /// The running campaign's boost to arrivals; 0 without one.
    float GetAddPassengerRate() const { return _addPassengerRate; }
    /// The campaign record; nothing before it is read.
    const std::optional<AdActivitySaveData>& GetSaveData() const { return _saveData; }

    // The rows of the tabs.
    /// One row of the build list for each farm, in their order.
    void SetFarmBuildData(const List<Ref<FarmInfo>>& farms);
    /// Fills a row of the build list from a farm: its price, its state, and whether it is the next to buy.
    void SetBuildItemData(BuildItemData* row, const FarmInfo* farm) const;
    /// The finance tab: a row for each bought farm, the best and weakest marked, and the five figures.
    void SetFinanceData(const List<Ref<FarmInfo>>& farms);
    /// A bought farm's row of the finance tab: its income, sales and production a minute.
    FinanceFarmInfoItemData SetFarmInfoItemData(const FarmInfo& farm) const;
    /// Marks the farm that earns most a minute as the best, and the one that earns least as the weakest.
    void SetFarmIsGoodOrBad();
    /// Fills a figure of the finance tab of that type from the world as it is now.
    FinanceStatusItemData& SetStatusItemData(FinanceStatusItemData& row, int type);
    /// Works out one figure again; logged when the tab has none yet.
    void UpdateStatusItemData(FinanceStatusType type);
    /// The figure of that type; null before the tab is filled.
    FinanceStatusItemData* GetStatusItemDataByType(FinanceStatusType type);
    /// The mean check-ins a minute over every channel.
    static double GetAvgChannelSpeed();
    /// The mean queue over every channel.
    static double GetAvgChannelCustomCount();
    /// Production against income over every farm, in percent; also stores both totals.
    double GetSupplyRate();
    /// The lowest and highest price levels of the bought rows of the build list; nothing before it is filled.
    std::optional<std::pair<int, int>> GetBoughtPriceLvRange() const;

    // Plain reads and writes of the page data.
    FarmManagementPanelTab GetCurTab() const { return _data.curTab; }
    void SetCurBtnTab(FarmManagementPanelTab tab) { _data.curTab = tab; }
    /// The campaign chosen on its tab.
    void SetSelectedAdActivityId(int index);
    void SetIsShowLvUpEffect(bool show) { _data.isShowLvUpEffect = show; }
    void SetUIOpenTick(double tick) { _data.uiOpenTick = tick; }
    /// The campaign tab reads the record itself; nothing to refresh.
    void UpdateAdActivityData() {}

private:
    friend Singleton;
    FarmManagementMgr();

    FarmManagementData _data;
    List<AdActivityConfig> _adActivityConfigs;
    std::optional<AdActivitySaveData> _saveData;
    float _addPassengerRate = 0;
};

}  // namespace fm
