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
    void OnBuyAdActivitySuccess(int index);
    void OnAdActivityOver();
    void OnCloseGame();
    float GetAddPassengerRate() const { return _addPassengerRate; }
    const std::optional<AdActivitySaveData>& GetSaveData() const { return _saveData; }

    // The rows of the tabs.
    void SetFarmBuildData(const List<Ref<FarmInfo>>& farms);
    void SetBuildItemData(BuildItemData* row, const FarmInfo* farm) const;
    void SetFinanceData(const List<Ref<FarmInfo>>& farms);
    FinanceFarmInfoItemData SetFarmInfoItemData(const FarmInfo& farm) const;
    void SetFarmIsGoodOrBad();
    FinanceStatusItemData& SetStatusItemData(FinanceStatusItemData& row, int type);
    void UpdateStatusItemData(FinanceStatusType type);
    FinanceStatusItemData* GetStatusItemDataByType(FinanceStatusType type);
    static double GetAvgChannelSpeed();
    static double GetAvgChannelCustomCount();
    /// Production against income over every farm, in percent; also stores both totals.
    double GetSupplyRate();
    /// The lowest and highest price levels of the bought rows of the build list; nothing before it is filled.
    std::optional<std::pair<int, int>> GetBoughtPriceLvRange() const;

    // Plain reads and writes of the page data.
    FarmManagementPanelTab GetCurTab() const { return _data.curTab; }
    void SetCurBtnTab(FarmManagementPanelTab tab) { _data.curTab = tab; }
    void SetSelectedAdActivityId(int index);
    void SetIsShowLvUpEffect(bool show) { _data.isShowLvUpEffect = show; }
    void SetUIOpenTick(double tick) { _data.uiOpenTick = tick; }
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
