#pragma once

#include "engine/core/List.h"

namespace fm {

/// The general tuning sheet. It has one row, so each value is read as `ValueClass::ticketprice[0]`.
struct ValueClass {
    static constexpr Array Id{0};
    /// Gem price of the shop's treasure box.
    static constexpr Array treasurecost{200};
    /// Seconds after which the shop's treasure box can be taken for free again.
    static constexpr Array treasureinterval{172800.0f};
    /// Seconds the treasure box on the map stays open.
    static constexpr Array treasuretime{120.0f};
    /// Seconds of the power boost.
    static constexpr Array supertime{10.0f};
    static constexpr Array refreshtime1{0.5f};
    static constexpr Array refreshtime2{0.5f};
    /// Height scale of a powered crop plot.
    static constexpr Array supersize1{2.0f};
    static constexpr Array supersize2{2.0f};
    /// Coins of a powered harvest = income per minute x this x (1 + card 30 bonus).
    static constexpr Array cashratio{0.3f};
    /// Seconds after which the shop's free box (for an advertisement) is offered again.
    static constexpr Array Adboxtime{240.0f};
    /// Production-speed factor while the stock-speed boost runs; also the workers' move and animation speed factor
    /// then.
    static constexpr Array productionratio{3.0f};
    /// Base seconds of double income per advertisement: the main screen adds 60 x a card bonus.
    static constexpr Array viptime{600.0f};
    /// Base cap of the double-income time in seconds, plus 60 x a card bonus.
    static constexpr Array viplimit{3600.0f};
    /// Starting coins.
    static constexpr Array Initialmoney{600.0f};
    /// Gem price of the larger offline-income reward.
    static constexpr Array offline3{40.0f};
    /// Seconds the double-income page waits before it offers itself again.
    static constexpr Array doubleCD{64800.0f};
    /// Entry fee base paid at each check-in.
    static constexpr Array ticketprice{80.0f};
    /// First free double income: coins = income per minute x this.
    static constexpr Array doublecash{3.0f};
    /// Seconds the VIP channel and trade boosts last.
    static constexpr Array adtime{40.0f};
    /// Gem price of refreshing the managers on offer.
    static constexpr Array manrefresh{10};
    /// Seconds between free refreshes of the managers on offer.
    static constexpr Array refreshtime{600};
    /// Factor of the income per minute of a farm.
    static constexpr Array revenuedecay{0.8f};
    /// Farm-race reward factor after an advertisement.
    static constexpr Array campaign{5.0f};
    /// Seconds before the next treasure box comes on the map.
    static constexpr Array chestrefresh{60.0f};
    /// Seconds of the airport's order timer.
    static constexpr Array helicopter{600};
    /// Price level of farm 0 from which the tutorial leads to the shop's box.
    static constexpr Array chest{300};
    /// Price level from which decorations can be built.
    static constexpr Array facility{200};
    /// Price level of farm 0 from which the airport orders open in world 1.
    static constexpr Array onlinetask{100};
    /// Price level of farm 0 at which the farm race opens in world 1.
    static constexpr Array battle{75};
    /// Price level from which managers open.
    static constexpr Array managerlock{250};
    /// Price level of farm 0 from which the growth pack is offered.
    static constexpr Array growpackage{300};
    /// Factor of the offline income.
    static constexpr Array offrevenuedecay{0.5f};
    /// Coins offered for gems = income per minute x this.
    static constexpr Array buymoney{60};
    /// Gem price of that exchange.
    static constexpr Array buyconsume{100};
    /// Exchanges of gems for coins per day.
    static constexpr Array buytime{10};
    /// Seconds between refreshes of the shop's limited sale.
    static constexpr Array limitedtime{180};
    /// Price of the shop's limited sale item.
    static constexpr Array limitedprice{10000};
    /// Seconds a visiting manager can be hired.
    static constexpr Array managertime{120};
    /// Free shop boxes (for advertisements) per day.
    static constexpr Array Adboxlimit{10};
    /// Customers the VIP train brings.
    static constexpr Array trainnum{30};
    /// The coin offer is skipped when the coins lacking are below income per minute x this.
    static constexpr Array goldtips{0.001f};
    /// Price level of farm 0 below which the coin offer is skipped in world 1.
    static constexpr Array goldlevel{500};
    /// Manager-count threshold of the manager visits.
    static constexpr Array Managernum{5};
    /// Percent off the world price for subscribers.
    static constexpr Array vipspeed{10};
    /// Percent more world income for subscribers.
    static constexpr Array vipprotime{20};
    /// Gems granted by the gold VIP purchase.
    static constexpr Array vipgem{200};
    /// Building materials granted by the gold VIP purchase.
    static constexpr Array vipfacility{80};
    /// Chance (0 to 1) that a customer shows an expression.
    static constexpr Array expression{0.1f};
    /// Gems granted by a crop icon's get button.
    static constexpr Array icongem{1};
    /// Daily login reward factor after an advertisement.
    static constexpr Array checkmultiple{3};
    /// Seconds between helicopter visits.
    static constexpr Array heinterval{70};
    /// 1 shows the holiday look of the shop's box.
    static constexpr Array holidaychest{0};
    /// Seconds between VIP ship visits for players who own no-ads.
    static constexpr Array removeinterval{60};
    /// Seconds between the main screen's hints.
    static constexpr Array lefttips{120};
    /// Price level of farm 0 from which manager training unlocks.
    static constexpr Array traininglvl{400};
    /// Seconds before the special VIP button times out.
    static constexpr Array investtime{60};
    /// Seconds a recommended offer lasts.
    static constexpr Array recommend{64800};
    /// A recommended offer shows on every this-many-th trigger.
    static constexpr Array recommendtime{4};
    /// Login days after which the first recommended offer shows.
    static constexpr Array recommend3{5};
    /// Gems granted by the first recommended offer.
    static constexpr Array freerecommend{500};
    /// Login days after which the second recommended offer shows.
    static constexpr Array recommend2{3};
    /// Gems granted by the second recommended offer.
    static constexpr Array adrecommend{1500};
    /// 1 enables the seasonal pack.
    static constexpr Array christgift{0};
    /// Seconds the seasonal pack lasts.
    static constexpr Array christtime{64800};
    /// Spacing of the seasonal pack's appearances.
    static constexpr Array christinterval{3};
    /// Gems of the seasonal pack.
    static constexpr Array christgem{500};
    /// Seconds between the seasonal walker's rounds.
    static constexpr Array santatime{120};
    /// Seconds between checks for a farm that can be upgraded.
    static constexpr Array farm_canUp_check_interval{40};
    /// Seconds the upgrade hint stays.
    static constexpr Array farm_canUp_tip_time{10};
    /// 1 picks the hinted farm at random by priority, else the highest.
    static constexpr Array farm_canUp_rsa_type{1};
    /// Lucky-wheel turns per day.
    static constexpr Array sping_num{8};
    /// Price level of farm 0 at which the gate tutorial starts.
    static constexpr Array guideGateLv{35};
    /// Seconds before the new-player train button shows.
    static constexpr Array newPlayerTrainInterval{120};
    /// Customers the new-player train brings.
    static constexpr Array newPlayerTrainCustomerNum{30};
};

}  // namespace fm
