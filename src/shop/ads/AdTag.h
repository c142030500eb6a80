#pragma once

namespace fm {

/// The placements of rewarded ads, as passed to `ZqAdsInterface::ShowRewardAd` and reported as "ad_pos". The case
/// matters: `Double` and `double_` are two placements.
struct AdTag {
    /// The newer double-income page.
    static constexpr const char* Double = "Double";
    /// The double-income page.
    static constexpr const char* double_ = "double";
    static constexpr const char* login = "login";
    static constexpr const char* newPlayerActivity = "newPlayerActivity";
    /// The free wooden box of the box shop; it counts nothing towards the no-ads offer.
    static constexpr const char* wood = "wood";
    static constexpr const char* WatchStockSpeed = "WatchStockSpeed";
    static constexpr const char* WatchBuild = "WatchBuild";
    static constexpr const char* passageway = "passageway";
    /// The trade boost.
    static constexpr const char* Shop = "Shop";
    /// The train boost, after its first free use.
    static constexpr const char* custom = "custom";
    /// The visitor's reward.
    static constexpr const char* VIP = "VIP";
    static constexpr const char* offline = "offline";
    /// A doubled task reward is asked for as the task's point followed by this.
    static constexpr const char* doubleReceiveSuffix = "_double_receive";
    /// The point of the main task.
    static constexpr const char* mainTaskPoint = "main_task";
    static constexpr const char* race = "race";
    /// The map's treasure box; it counts nothing towards the no-ads offer, and no other box follows it.
    static constexpr const char* maingold = "maingold";
    static constexpr const char* facility = "facility";
    static constexpr const char* WatchGetManager = "WatchGetManager";
};

}  // namespace fm
