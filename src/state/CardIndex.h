#pragma once

namespace fm {

/// The rows of `Upgrade`, by what their bonus does: `Data::GetOtherUpgradeAdd(CardIndex::kTradeTime)`.
struct CardIndex {
    static constexpr int kWalkingSpeed = 0;
    static constexpr int kVending = 2;
    static constexpr int kTradeTime = 4;
    static constexpr int kPriceLevelCost = 5;
    static constexpr int kCampaign = 6;
    static constexpr int kAirplaneOrders = 7;
    /// From here, each farm's sale value, and then each farm's production speed.
    static constexpr int kFirstFarm = 8;
    static constexpr int kPowerHarvest = 30;
    static constexpr int kWorldPrice = 31;
    static constexpr int kWorldIncome = 32;
    static constexpr int kIncomePerMinute = 34;
    static constexpr int kVipBoosts = 35;
    /// Minutes more that double income can hold, and that one watch adds to it.
    static constexpr int kDoubleCap = 36;
    static constexpr int kDoubleTime = 37;

    // Only a manager gives these, and only to its own farm.
    static constexpr int kLuckySale = 38;
    static constexpr int kManagerSpeed = 39;
    static constexpr int kManagerTrade = 40;
};

}  // namespace fm
