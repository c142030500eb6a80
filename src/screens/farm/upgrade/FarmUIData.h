#pragma once

#include <string>

#include "engine/core/Object.h"
#include "screens/farm/upgrade/FarmUIEvent.h"

namespace fm {

// What the farm level screens show of one farm. A field that depends on the next level's row keeps its last value when
// there is none. These records hold no rules: `FarmUIMgr` fills them.

/// The upgrade tab: price, receptionists, sale time, workers and production speed.
struct FarmUpgradeData {
    std::string saleIconName;
    /// Coins a minute; 0 for a farm that is not open.
    double saleSpeed = 0;
    /// No other farm earns less a minute.
    bool salesIsBad = false;
    std::string cropIconName;
    int priceLv = 0;
    std::string cropNameId;
    std::string cropDesId;
    /// What a sale pays at this level and the next, before every multiplier.
    double curPrice = 0;
    double nextPrice = 0;
    std::string priceLvUpCostItem;
    double priceLvUpNum = 0;
    /// Through the present grade, 0 to 1.
    float curPriceLvProgress = 0;
    /// The present grade's multiple against the grade before.
    double curIncomeMutiple = 0;
    double nextIncomeMutiple = 0;
    bool priceIsMaxLv = false;

    int waiterCount = 0;
    /// -1 when the next receptionist level's condition holds, else its parameter.
    int farmerLimitLv = 0;
    /// The worker level that the next price level needs, or -1 when the farm has it.
    int priceFarmerLimitLv = 0;
    std::string waiterLvUpCostItem;
    double waiterLvUpNum = 0;
    bool waiterIsMaxLv = false;

    int tradeLv = 0;
    /// By how many percent the next level shortens a sale.
    float tranSpeedChangeNum = 0;
    /// Seconds a sale.
    float tradeTime = 0;
    std::string tranLvUpCostItem;
    double tranLvUpNum = 0;
    bool tranIsMaxLv = false;
    float curTradeLvProgress = 0;

    std::string productIcon;
    /// Produce a minute.
    double productTotalSpeed = 0;
    bool productIsBad = false;
    int farmerCount = 0;
    /// Seconds a crop.
    double curProductSpeed = 0;
    std::string farmerLvUpCostItem;
    std::string productSpeedLvUpCostItem;
    double farmerLvUpNum = 0;
    /// The receptionist level that the next worker level needs, or -1 when the farm has it.
    int waiterLimitLv = 0;
    /// The price level that the next worker level needs, or -1 when the farm has it.
    int priceLimitLv = 0;
    double productSpeedLvUpNum = 0;
    float curProductSpeedLvProgress = 0;
    bool farmerIsMaxLv = false;
    bool productSpeedIsMaxLv = false;
};

/// The three VIP kinds: customers, workers and crop strengthening.
struct FarmGeneralizeData {
    int customerVipLv = 0;
    std::string customerVipDesId;
    std::string customerNameId;
    float curAddPower = 0;
    float nextAddPower = 0;
    std::string customerLvUpCostItem;
    double customerLvUpCostNum = 0;
    bool customerLvIsMax = false;

    int farmerVipLv = 0;
    std::string farmerVipDesId;
    std::string farmerNameId;
    float curAddTradeSpeed = 0;
    float nextAddTradeSpeed = 0;
    std::string farmerLvUpCostItem;
    double farmerLvUpCostNum = 0;
    bool farmerLvIsMax = false;

    int cropStrengthenLv = 0;
    std::string cropStrengthenDesId;
    std::string cropNameId;
    float curStrengthenPrice = 0;
    float nextStrengthenPrice = 0;
    std::string cropStrengthenLvUpCostItem;
    double cropStrengthenLvUpCostNum = 0;
    bool cropStrengthenLvIsMax = false;
};

/// The farm page's data: the farm shown and both tabs.
struct FarmUIData : Object {
    int farmId = 0;
    std::string farmNameId;
    FarmUpgradeData farmUpgradeData;
    FarmGeneralizeData farmGeneralizeData;
    FarmUIPanelTab curTab = FarmUIPanelTab::None;
    /// Set by every level granted; the page that plays the effect clears it.
    bool isShowLvUpEffect = false;
    /// A price level changed the farm's crop icon.
    bool isShowCropIconChangeEffect = false;
    /// Milliseconds since the start, when the farm was shown.
    double uiOpenTick = 0;
};

}  // namespace fm
