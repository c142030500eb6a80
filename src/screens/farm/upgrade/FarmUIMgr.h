#pragma once

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "screens/farm/upgrade/FarmUIData.h"

namespace fm {

struct FarmInfo;

/// The model of the farm level screens: their view data, refreshed from a farm's record and its level tables. The view
/// data lives for the whole run; closing a world leaves it as it was until the next refresh.
class FarmUIMgr : public Singleton<FarmUIMgr> {
public:
    /// The page's view data.
    FarmUIData& GetData() { return _data; }
    /// The farm that the page shows.
    int GetFarmId() const { return _data.farmId; }
    /// The open tab; `None` while the page is closed.
    FarmUIPanelTab GetCurTab() const { return _data.curTab; }

    // What the controller stores into the view data for the page.
    void SetFarmId(int farmId) { _data.farmId = farmId; }
    void SetFarmNameId(std::string nameId) { _data.farmNameId = std::move(nameId); }
    void SetCurBtnTab(FarmUIPanelTab tab) { _data.curTab = tab; }
    void SetUIOpenTick(double tick) { _data.uiOpenTick = tick; }
    void SetIsShowLvUpEffect(bool show) { _data.isShowLvUpEffect = show; }
    void SetIsShowCropIconChangeEffect(bool show) { _data.isShowCropIconChangeEffect = show; }

    // The refreshes. Each logs a missing record or current row and leaves what depends on it as it was.

    /// The price row: the sale and crop, the price now and next, the grade's progress and multiple, and the workers
    /// the next level waits for. Always false; no caller reads it.
    bool UpdatePriceData(const FarmInfo* info);
    /// The receptionists, what the next costs, and the worker level it waits for.
    void UpdateWaiterData(const FarmInfo* info);
    /// The trade time, its bar, and how much faster the next level sells.
    void UpdateTradeTimeData(const FarmInfo* info);
    /// The workers, their output a minute, and the price and receptionist levels the next one waits for.
    void UpdateFarmerData(const FarmInfo* info);
    /// The production time, its bar, and what the next level costs.
    void UpdateProductSpeedData(const FarmInfo* info);
    /// The VIP customers' row: their level, their bonus to spending now and next, and its cost.
    void UpdateVipCustomerData(const FarmInfo* info);
    /// The VIP workers' row: their level, their bonus to trade speed now and next, and its cost.
    void UpdateVipFarmerData(const FarmInfo* info);
    /// The crop strengthening row: its level, its bonus to the crop's price now and next, and its cost.
    void UpdateCropStrengthenData(const FarmInfo* info);

    /// How far `priceLv` has come through the farm's present grade, 0 to 1; 0 without a record, or for a grade that
    /// ends where the one before it does.
    float GetPriceLvProgress(const FarmInfo* info, int priceLv) const;
    /// Produce a minute: output x 60 / production time x workers; 0 without a record or production time.
    double GetFarmProductTotalSpeed(const FarmInfo* info) const;
    /// The same for a farm held by reference.
    double GetFarmProductTotalSpeed(const Ref<FarmInfo>& info) const { return GetFarmProductTotalSpeed(info.Get()); }
    /// True when no other farm, of any world, earns less a minute than `saleSpeed`.
    bool CheckSalesIsBad(int farmId, double saleSpeed) const;
    /// Whether the farm makes less than it sells.
    bool CheckProductIsBad(double productTotalSpeed) const {
        return productTotalSpeed < _data.farmUpgradeData.saleSpeed;
    }
    /// The view data outlives the world, so there is nothing to close.
    void OnCloseGame() {}

private:
    friend Singleton;
    FarmUIMgr() = default;

    FarmUIData _data;
};

}  // namespace fm
