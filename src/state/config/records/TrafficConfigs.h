#pragma once

#include <algorithm>
#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

constexpr int kParkingLotKeyStride = 10000;
constexpr int kChannelKeyStride = 1000;

// A level beyond the stride, as a damaged save may hold, is held to its ends, so that it names no other row.
constexpr int ParkingLotKey(int world, int level) {
    return world * kParkingLotKeyStride + std::clamp(level, 0, kParkingLotKeyStride - 1);
}

constexpr int ChannelLevelKey(int channelId, int level) {
    return channelId * kChannelKeyStride + std::clamp(level, 0, kChannelKeyStride - 1);
}

/// A level of the car park in one world. Its id is `ParkingLotKey(world, level)`.
struct ParkingLotConfig {
    int id = 0;
    std::string nameTextId;
    int level = 0;
    /// The node that it is built under.
    std::string gridName;
    std::string modelName;
    /// "x,y,z" in whole numbers.
    std::string position;
    int costId = 0;
    double costNum = 0;
    /// Places for cars and bikes, those underground included.
    int spaceNum = 0;
};

/// An arrival-rate level. Its id is its level, from 1.
struct ParkingLotRateLvConfig {
    int id = 0;
    int level = 0;
    int costId = 0;
    double costNum = 0;
    /// Seconds between two vehicles.
    float rate = 0;
};

/// A kind of vehicle.
struct CarConfig {
    int id = 0;
    std::string modelName;
    CarType carType{};
    /// The customers it brings.
    int loadCount = 0;
};

/// A channel of the gate. `channelId` is its row number.
struct ChannelConfig {
    int id = 0;
    int channelId = 0;
    int costId = 0;
    double costNum = 0;
    /// -1 for none.
    int conditionId = 0;
    /// A whole number.
    std::string conditionParam0;
};

/// A level of a channel. Its id is `ChannelLevelKey(channelId, level)`.
struct ChannelLevelConfig {
    int id = 0;
    int level = 0;
    /// Seconds for one check-in.
    float rate = 0;
    /// The customers that its queue holds.
    int maxSize = 0;
    /// From this many it counts as crowded.
    int crowdCount = 0;
    int costId = 0;
    double costNum = 0;
};

/// The vending machines. Only the first row counts.
struct VendingConfig {
    int id = 0;
    std::string vendingModel;
    int maxCount = 0;
    /// Seconds for a round of `maxStoreCount` stockings.
    float totalTime = 0;
    float minA = 0;
    float maxA = 0;
    /// Seconds between two stockings.
    float minIntervalTime = 0;
    float maxIntervalTime = 0;
    /// The coins that the first few collections pay.
    float minIncome = 0;
    float maxIncome = 0;
    /// Later, the minutes of income that each item in stock pays.
    float minC = 0;
    float maxC = 0;
    int maxStoreCount = 0;
};

}  // namespace fm
