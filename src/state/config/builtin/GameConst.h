#pragma once

#include <string_view>

#include "state/config/builtin/ValueClass.h"

namespace fm {

/// Named constants that several features share.
struct GameConst {
    /// Coins of a new game and after a rebirth.
    static constexpr double defaultCoinNum = ValueClass::Initialmoney[0];
    /// Gems of a new game.
    static constexpr double defaultGemNum = 0;
    /// World level of a new game.
    static constexpr int defaultWorldLevel = 1;
    /// Income coefficient of a world without a row.
    static constexpr float defaultIncomeCoef = 1.0f;
    /// Grid of the first farm.
    static constexpr int defaultGridId = 0;
    /// Parking level of a new game.
    static constexpr int defaultParkingLotLv = 1;
    /// Arrival-rate level of a new game.
    static constexpr int defaultParkingLotRateLv = 1;
    /// The gate channel open from the start.
    static constexpr int defaultchannelId = 0;
    /// The level that a gate channel starts at.
    static constexpr int defaultChannelLevel = 1;
    /// Receptionist model of crop farms.
    static constexpr std::string_view plantFarmWaiterModel = "maitian_waiter";
    /// Receptionist model of animal farms.
    static constexpr std::string_view grazeFarmWaiterModel = "yangji_waiter";
    static constexpr int canSpawnCarGuideId = 0;
    /// Spacing of the gate's entry points.
    static constexpr float channelCustomerInterval = -0.05f;
    static constexpr float channelQueueInterval = -0.07f;
    static constexpr int grazeAnimalMaxCount = 3;
    static constexpr int cowMinCount = 3;
    static constexpr int cowMaxCount = 6;
    static constexpr int fishMinCount = 2;
    static constexpr int fishMaxCount = 4;
    static constexpr int flyCropUICoefficient = 50;
    /// The waiting limit of the customers' give-up check.
    static constexpr float customerWaitMaxTime = 0.5f;
    /// Highest trade-speed level of a farm.
    static constexpr int farmTradeMaxLv = 100;
    static constexpr std::string_view defaultParkingLotModel = "ParkingLot1";
    /// Object name of crop farms.
    static constexpr std::string_view defaultXiaoMaiFarmName = "xiaoMaiTian";
    /// Object name of animal farms.
    static constexpr std::string_view defaultYangJiFarmName = "yangJiChang";
    /// Object name of the parking lot.
    static constexpr std::string_view defaultTingCheChangName = "tingCheChang";
    /// Object name prefix of vending machines.
    static constexpr std::string_view defaultVendingName = "vending_";
    static constexpr std::string_view defaultFarmName = "FURROWMINT";
    /// Tasks listed at once.
    static constexpr int taskMaxCount = 3;
    /// Seconds before the special VIP button times out.
    static constexpr float specialVipBtnTimeOutLimit = ValueClass::investtime[0];
    /// Seconds before a VIP boost button times out.
    static constexpr float normalVipBtnTimeOutLimit = 40.0f;
    /// Seconds the VIP channel boost lasts.
    static constexpr float vipChannelEffectTime = ValueClass::adtime[0];
    /// Check-in time while the VIP channel boost runs.
    static constexpr float vipChannelCheckInTime = 0.5f;
    /// Seconds before the VIP channel boost is offered.
    static constexpr float vipChannelIntervalTime = 20.0f;
    /// Seconds the VIP trade boost lasts.
    static constexpr float vipTradeEffectTime = ValueClass::adtime[0];
    /// Trade time while the VIP trade boost runs.
    static constexpr float vipTradeTime = 3.0f;
    /// Seconds before the VIP trade boost is offered.
    static constexpr float vipTradeIntervalTime = 30.0f;
    /// Seconds before the VIP train is offered.
    static constexpr float vipTrainIntervalTime = 50.0f;
    /// Parking space id that marks the VIP train.
    static constexpr int trainSpaceId = 999;
    /// Background tracks kept in the play list.
    static constexpr int bgmMaxCount = 3;
    static constexpr float channelGetCoinCoef = 0.01f;
    /// Chance that a customer stops for a drink.
    static constexpr float drinkWeight = 0.5f;
    /// Seconds a customer drinks.
    static constexpr float drinkTime = 2.5f;
    /// Share of simulated cars.
    static constexpr float simulateWeight = 0.2f;
    /// Seconds a patrolling car stops.
    static constexpr float carPartrolStopTime = 0.4f;
    /// Item paid to rename the farm, gems.
    static constexpr int changeNameCostItemId = 2;
    /// Price of renaming.
    static constexpr double changeNameCostNum = 5;
    static constexpr float airportBuildTime = 300.0f;
    static constexpr Array<std::string_view, 3> orderNameIdLst{"539", "540", "541"};
};

}  // namespace fm
