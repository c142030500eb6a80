#pragma once

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "screens/farm/management/BuildItemData.h"
#include "screens/farm/management/FarmManagementEvent.h"

namespace fm {

/// The fixed sizes of the management page.
struct FarmManagementConst {
    /// The figures of the finance tab, one for each `FinanceStatusType`.
    static constexpr int financeStatusItemCount = 5;
};

/// One figure of the finance tab: arrivals, check-in speed, queues, supply or the car park's occupancy.
struct FinanceStatusItemData {
    FinanceStatusType statusType = FinanceStatusType::PassengerFlow;
    int titleId = 0;
    double value = 0;
};

/// One bought farm on the finance tab.
struct FinanceFarmInfoItemData {
    int farmId = 0;
    std::string iconName;
    std::string buildNameId;
    int level = 0;
    double price = 0;
    /// Income per minute.
    double saleSpeed = 0;
    /// Sales per minute.
    float tradeSpeed = 0;
    /// Crops per minute.
    double productSpeed = 0;
    bool isNormal = true;
    /// With `isNormal` false: the best farm, else the weakest.
    bool isGood = false;
};

/// The campaign tab's view of a campaign being chosen or running.
class AdActivityData {
public:
    bool isBuyAcitve = false;
    int selectActiveId = 0;
    std::string adNameId;
    float remainTimeMin = 0;
    float remainTimeSce = 0;
    float remainTotalTimeSce = 0;
    float progressValue = 0;
    float activeEffect = 0;
    std::string costIcon;
    double costNum = 0;

    void SetIsBuyAcitve(bool value) { isBuyAcitve = value; }
    void SetSelectActiveId(int value) { selectActiveId = value; }
    void SetAdNameId(std::string value) { adNameId = std::move(value); }
    void SetRemainTimeMin(float value) { remainTimeMin = value; }
    void SetRemainTimeSce(float value) { remainTimeSce = value; }
    void SetRemainTotalTimeSce(float value) { remainTotalTimeSce = value; }
    void SetProgressValue(float value) { progressValue = value; }
    void SetActiveEffect(float value) { activeEffect = value; }
    void SetCostIcon(std::string value) { costIcon = std::move(value); }
    void SetCostNum(double value) { costNum = value; }
};

/// What the management page shows, kept for the whole run.
class FarmManagementData : public Object {
public:
    /// Null until the build tab is first chosen.
    std::unique_ptr<List<BuildItemData>> buildDatas;
    /// Nothing makes one, so the campaign tab's own figures stay blank.
    std::unique_ptr<AdActivityData> adData;
    double totalSaleSpeed = 0;
    double totalProductSpeed = 0;
    List<FinanceStatusItemData> statusDatas;
    List<FinanceFarmInfoItemData> farmInfoDatas;
    /// `None` while the page is closed.
    FarmManagementPanelTab curTab = FarmManagementPanelTab::None;
    bool isShowLvUpEffect = false;
    double uiOpenTick = 0;
};

}  // namespace fm
