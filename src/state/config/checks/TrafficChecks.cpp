/*
 * Checks the tables for car park levels, cars, entrance channels with their queues, and vending.
 * CheckTraffic runs five checks that share nothing but the checker, so their order sets only the
 * order of the reports. Several rules hold one table against another or against built-in
 * constants, as when the tutorial's purchases are weighed against the starting coins. A change to
 * one table can therefore bring up a report about a different one.
 */
#include <fmt/core.h>

#include "state/config/builtin/GameConst.h"
#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

constexpr int kUndergroundLevel = 13;
/// A longer queue would reach the spot where customers wait for room in it.
constexpr int kLongestGateQueue = 7;
/// The tutorial has the player buy ten price levels and one level of the car park.
constexpr int kTutorialPriceLevel = 11;
constexpr int kTutorialParkingLevel = 2;
/// The channel's condition that waits for a farm to be bought.
constexpr int kNeedsFarm = 1;
constexpr int kNoCondition = -1;

void CheckParkingLots(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    const Table<ParkingLotConfig>& lots = all.parkingLotConfigs;
    // The rows are shared out evenly among the worlds: 117 rows for 9 worlds give 13 levels. The
    // lower bound of 1 prevents a division by zero when there are no worlds.
    const int levels = lots.Count() / std::max(1, all.rebirthConfigs.Count());
    check.Expect(levels >= kUndergroundLevel, lots.Where(), fmt::format("a world needs {} levels", kUndergroundLevel));
    for (const ParkingLotConfig& lot : lots) {
        const SourceLocation where = lots.Where(lot);
        // The division gets the world back out of the id, so a lot fails for an unknown world as
        // well as for a level out of range.
        check.Expect(lot.level >= 1 && lot.level <= levels && all.rebirthConfigs.Find(lot.id / kParkingLotKeyStride),
                     where, "every world must have the same levels, from 1");
        check.ExpectText(lot.nameTextId, where);
        check.ExpectCoins(lot.costId, lot.costNum, where);
        check.ExpectPosition(lot.position, where);
        // The lot before is found by its id, not by row order. After a lot with 4 spaces, 4 passes
        // and 3 fails; where no such lot exists, 1 is enough.
        const Ptr<const ParkingLotConfig> before = lots.Find(lot.id - 1);
        check.Expect(lot.spaceNum >= (before ? before->spaceNum : 1), where, "spaceNum must be above 0 and never fall");
    }

    check.ExpectNumbered(all.parkingLotRateLvConfigs, 1, 1);
    for (const ParkingLotRateLvConfig& row : all.parkingLotRateLvConfigs) {
        check.ExpectCoins(row.costId, row.costNum, all.parkingLotRateLvConfigs.Where(row));
        check.Expect(row.rate > 0, all.parkingLotRateLvConfigs.Where(row), "rate must be above 0");
    }
}

void CheckTutorialBudget(ConfigChecker& check) {
    const Ptr<const ParkingLotConfig> lot = check.all.parkingLotConfigs.Find(ParkingLotKey(1, kTutorialParkingLevel));
    // Without this lot there is no price to start from and no row to report.
    if (!lot) return;
    double cost = lot->costNum;
    // Levels 2 to 11 of farm 0 make up the ten purchases. A level without a row adds nothing to
    // the sum, and a sum equal to the starting coins still passes.
    for (int level = 2; level <= kTutorialPriceLevel; ++level) {
        if (const auto row = check.all.farmPriceLevelConfigs.Find(FarmLevelKey(0, level))) cost += row->costNum;
    }
    check.Expect(cost <= GameConst::defaultCoinNum, check.all.parkingLotConfigs.Where(*lot),
                 "this level and ten price levels must fit the starting coins, or the tutorial stalls");
}

void CheckCars(ConfigChecker& check) {
    const Table<CarConfig>& cars = check.all.carConfigs;
    for (const CarType type : {CarType::car, CarType::bycicle}) {
        check.Expect(std::ranges::count(cars, type, &CarConfig::carType) > 0, cars.Where(),
                     "a car and a bike are needed");
    }
    for (const CarConfig& car : cars) check.Expect(car.loadCount >= 1, cars.Where(car), "loadCount must be 1 or more");
}

void CheckGate(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    check.ExpectNumbered(all.channelConfigs, 0, 2);
    for (const ChannelConfig& channel : all.channelConfigs) {
        const SourceLocation where = all.channelConfigs.Where(channel);
        check.Expect(channel.channelId == channel.id, where, "channelId must equal id");
        check.ExpectCoins(channel.costId, channel.costNum, where);
        check.Expect(channel.conditionId == kNeedsFarm || channel.conditionId == kNoCondition, where,
                     "a channel waits for a farm (condition 1) or for nothing (-1)");
        const List<int> farm = check.ExpectNumbers(channel.conditionParam0, where);
        // A failure here does not end the loop's step, so the next expectation tests the count
        // again before it reads farm[0].
        check.Expect(farm.Count() == 1, where, "conditionParam0 is one number");
        // The rule lets anyone through for a farm that does not exist.
        check.Expect(channel.conditionId != kNeedsFarm || farm.Count() != 1 || all.farmConfigs.Find(farm[0]), where,
                     "condition 1 needs the id of a farm in conditionParam0");
        check.Expect(channel.id != 1 || farm == List<int>{0}, where,
                     "the tutorial opens channel 1, so it may ask for farm 0 only");
        for (const int level : {1, 2}) check.ExpectLevel(all.channelLevelConfigs, channel.id, level, kChannelKeyStride);
    }
    for (const ChannelLevelConfig& row : all.channelLevelConfigs) {
        const SourceLocation where = all.channelLevelConfigs.Where(row);
        check.ExpectCoins(row.costId, row.costNum, where);
        // The rate is compared with a check-in time, so a greater value means a slower channel. An
        // equal value fails too.
        check.Expect(row.rate > GameConst::vipChannelCheckInTime, where, "rate must be slower than the boost's");
        // A crowdCount of 3 with a maxSize of 5 passes. A maxSize of 8 fails, since it is above 7,
        // and so does one below the crowdCount.
        check.Expect(1 <= row.crowdCount && row.crowdCount <= row.maxSize && row.maxSize <= kLongestGateQueue, where,
                     fmt::format("1 <= crowdCount <= maxSize <= {} must hold", kLongestGateQueue));
    }
}

void CheckVending(ConfigChecker& check) {
    const Table<VendingConfig>& table = check.all.vendingConfigs;
    // Any other number of rows ends the check, so table[0] below exists and is the only row.
    if (!check.Expect(table.Count() == 1, table.Where(), "the table needs exactly one row")) return;
    const VendingConfig& row = table[0];
    const SourceLocation where = table.Where(row);
    check.Expect(row.maxCount >= 1 && row.maxCount <= check.all.farmConfigs.Count() && row.maxStoreCount >= 1, where,
                 "maxCount must lie from 1 to the number of farms, and maxStoreCount be 1 or more");
    // With a maxStoreCount of 5 and a maxIntervalTime of 10, totalTime must be above 40. A
    // maxStoreCount of 1 makes the left side 0, and totalTime must still be positive.
    check.Expect((row.maxStoreCount - 1) * row.maxIntervalTime < row.totalTime, where,
                 "(maxStoreCount - 1) x maxIntervalTime must be less than totalTime");
    check.Expect(row.minIntervalTime > 0 && row.minIncome > 0 && row.minC > 0, where, "minimums must be above 0");
}

}  // namespace

void CheckTraffic(ConfigChecker& check) {
    CheckParkingLots(check);
    CheckTutorialBudget(check);
    CheckCars(check);
    CheckGate(check);
    CheckVending(check);
}

}  // namespace fm
