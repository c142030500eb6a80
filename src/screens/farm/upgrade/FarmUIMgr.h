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
    FarmUIData& GetData() { return _data; }
    int GetFarmId() const { return _data.farmId; }
    FarmUIPanelTab GetCurTab() const { return _data.curTab; }
    void SetFarmId(int farmId) { _data.farmId = farmId; }
    void SetFarmNameId(std::string nameId) { _data.farmNameId = std::move(nameId); }
    void SetCurBtnTab(FarmUIPanelTab tab) { _data.curTab = tab; }
    void SetUIOpenTick(double tick) { _data.uiOpenTick = tick; }
    void SetIsShowLvUpEffect(bool show) { _data.isShowLvUpEffect = show; }
    void SetIsShowCropIconChangeEffect(bool show) { _data.isShowCropIconChangeEffect = show; }

    // The refreshes. Each logs a missing record or current row and leaves what depends on it as it was.

    /// Always false; no caller reads it.
    bool UpdatePriceData(const FarmInfo* info);
    void UpdateWaiterData(const FarmInfo* info);
    void UpdateTradeTimeData(const FarmInfo* info);
    void UpdateFarmerData(const FarmInfo* info);
    void UpdateProductSpeedData(const FarmInfo* info);
    void UpdateVipCustomerData(const FarmInfo* info);
    void UpdateVipFarmerData(const FarmInfo* info);
    void UpdateCropStrengthenData(const FarmInfo* info);

    /// How far `priceLv` has come through the farm's present grade, 0 to 1; 0 without a record, or for a grade that
    /// ends where the one before it does.
    float GetPriceLvProgress(const FarmInfo* info, int priceLv) const;
    /// Produce a minute: output x 60 / production time x workers; 0 without a record or production time.
    double GetFarmProductTotalSpeed(const FarmInfo* info) const;
    double GetFarmProductTotalSpeed(const Ref<FarmInfo>& info) const { return GetFarmProductTotalSpeed(info.Get()); }
    /// True when no other farm, of any world, earns less a minute than `saleSpeed`.
    bool CheckSalesIsBad(int farmId, double saleSpeed) const;
    /// Whether the farm makes less than it sells.
    bool CheckProductIsBad(double productTotalSpeed) const {
        return productTotalSpeed < _data.farmUpgradeData.saleSpeed;
    }
    void OnCloseGame() {}

private:
    friend Singleton;
    FarmUIMgr() = default;

    FarmUIData _data;
};

}  // namespace fm
