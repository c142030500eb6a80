/*
 * Lists, for the config records, the fields that their CSV tables supply. `COLUMN` uses a field's
 * exact spelling as the column name, so renaming a field also changes the header that the file
 * must have. The readers in `TableReader.h` take a list from `ColumnsOf<Row>()`, hand its names to
 * `CsvFile` and read the cells by the same positions, so the order here need not match the file's.
 * A field left out keeps its default unless the reader derives it from the key.
 */
#pragma once

#include "state/config/loading/Column.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/config/records/ShopConfigs.h"
#include "state/config/records/TaskConfigs.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

// The columns of each table's file. A level table also has `level` and, first, the owners that the row is for; its
// ids are made from those.

#define COLUMN(field) Column<Row>(#field, &Row::field)

// An explicit specialization of a function template is not inline by itself; without `inline`,
// each source file that includes this header would define it again and linking would fail.
// `COLUMN` refers to `Row`, so the alias must come before the list.
template <>
inline Columns<RebirthConfig> ColumnsOf() {
    using Row = RebirthConfig;
    return {COLUMN(id),
            COLUMN(chassisModel),
            COLUMN(worldTrue),
            COLUMN(incomeCoefficient),
            COLUMN(incomeCoefficientShow),
            COLUMN(costId),
            COLUMN(costNum),
            COLUMN(nameId),
            COLUMN(description),
            COLUMN(lensheight),
            COLUMN(farm),
            COLUMN(starNum),
            COLUMN(iconId),
            COLUMN(iconClearId)};
}

// A table that lists `id` takes it from the file, and `ReadTable` refuses a row whose id is not
// above the one before: 1, 2, 5 passes, 1, 2, 2 does not.
template <>
inline Columns<VipAdConfig> ColumnsOf() {
    using Row = VipAdConfig;
    return {COLUMN(id),           COLUMN(shipModelName), COLUMN(npcModelName), COLUMN(shipMoveSpeed),
            COLUMN(npcMoveSpeed), COLUMN(npcAnimSpeed),  COLUMN(intervalTime), COLUMN(weight),
            COLUMN(coinMin),      COLUMN(coinMax),       COLUMN(gemMin),       COLUMN(gemMax)};
}

// `conditionName` is listed although it is only a note, since the file must have exactly these
// columns; it can only go from both together.
template <>
inline Columns<ConditionConfig> ColumnsOf() {
    using Row = ConditionConfig;
    return {COLUMN(id), COLUMN(conditionName), COLUMN(conditionDesId)};
}

template <>
inline Columns<ItemConfig> ColumnsOf() {
    using Row = ItemConfig;
    return {COLUMN(id), COLUMN(itemNameId), COLUMN(iconName)};
}

template <>
inline Columns<FarmGridConfig> ColumnsOf() {
    using Row = FarmGridConfig;
    return {COLUMN(id), COLUMN(nodeName)};
}

template <>
inline Columns<FarmBaseConfig> ColumnsOf() {
    using Row = FarmBaseConfig;
    // A `position` such as 1,0,3 needs double quotes in the file, as does a `worldIds` that names
    // several worlds, or its commas would split it into several cells.
    return {COLUMN(id),       COLUMN(nameId),      COLUMN(iconName),       COLUMN(gridId),    COLUMN(worldIds),
            COLUMN(farmType), COLUMN(position),    COLUMN(modelName),      COLUMN(buyCostId), COLUMN(buyCostNum),
            COLUMN(des),      COLUMN(conditionId), COLUMN(maxQueueLenght), COLUMN(farmtime)};
}

// `level` is an ordinary cell here, the first price level of the grade, and not a key. Opening
// this table with level keys would ask for `level` twice. Ids such as 20003, for farm 2 and grade
// 3, must rise, so rows run by farm and then by grade.
template <>
inline Columns<FarmPriceGradeConfig> ColumnsOf() {
    using Row = FarmPriceGradeConfig;
    return {COLUMN(id),      COLUMN(modelName),     COLUMN(farmId),      COLUMN(grade),
            COLUMN(mutiple), COLUMN(curGradeMaxLv), COLUMN(mutipleshow), COLUMN(icon),
            COLUMN(name),    COLUMN(des),           COLUMN(level),       COLUMN(shapan)};
}

template <>
inline Columns<CropConfig> ColumnsOf() {
    using Row = CropConfig;
    return {COLUMN(id),        COLUMN(nameId),        COLUMN(cropType),      COLUMN(animalType),
            COLUMN(seedModel), COLUMN(seedlingModel), COLUMN(immatureModel), COLUMN(matureModel),
            COLUMN(flyIcon)};
}

template <>
inline Columns<FarmerConfig> ColumnsOf() {
    using Row = FarmerConfig;
    return {COLUMN(id), COLUMN(modelName), COLUMN(job), COLUMN(moveSpeed), COLUMN(animSpeed)};
}

template <>
inline Columns<CustomerConfig> ColumnsOf() {
    using Row = CustomerConfig;
    return {COLUMN(id), COLUMN(modelName), COLUMN(moveSpeed), COLUMN(animSpeed)};
}

template <>
inline Columns<CustomerBuyCountConfig> ColumnsOf() {
    using Row = CustomerBuyCountConfig;
    return {COLUMN(id), COLUMN(farmNum), COLUMN(buyCount)};
}

// `IdsOf` makes the id from owner and level: with `kFarmKeyStride`, farm 3 at level 25 gets 30025.
// `SetKey` fills in `level` only where the record has that member, so the table readers leave
// `priceLv` at its default, like `farmId`, `grade` and `desId`.
template <>
inline Columns<FarmPriceLevelConfig> ColumnsOf() {
    using Row = FarmPriceLevelConfig;
    return {COLUMN(costId),       COLUMN(costNum),       COLUMN(sellItemId), COLUMN(price),
            COLUMN(outputCropId), COLUMN(farmerLvLimit), COLUMN(productTime)};
}

// This record does have a `level`, which `SetKey` gets back from the id: 30007 % 10000 is 7.
template <>
inline Columns<FarmFarmerLevelConfig> ColumnsOf() {
    using Row = FarmFarmerLevelConfig;
    return {COLUMN(costId),       COLUMN(costNum),       COLUMN(output),
            COLUMN(priceLvLimit), COLUMN(waiterLvLimit), COLUMN(priceCoef)};
}

template <>
inline Columns<FarmProductSpeedLevelConfig> ColumnsOf() {
    using Row = FarmProductSpeedLevelConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(productTime), COLUMN(priceCoefTime)};
}

template <>
inline Columns<FarmTradeLevelConfig> ColumnsOf() {
    using Row = FarmTradeLevelConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(tradeTime)};
}

// `ReadLevelTable` starts a level between two given ones as a copy of the lower one and changes
// only columns that have a `blend`. Between levels 10 and 20, level 15 is blended with a part of
// 0.5, and the other columns keep the values of level 10.
template <>
inline Columns<WaiterLevelConfig> ColumnsOf() {
    using Row = WaiterLevelConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(waiterIds), COLUMN(conditionId), COLUMN(conditionParm)};
}

template <>
inline Columns<VipCustomerConfig> ColumnsOf() {
    using Row = VipCustomerConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(nameId), COLUMN(desId), COLUMN(addPurchasePower)};
}

template <>
inline Columns<VipFarmerConfig> ColumnsOf() {
    using Row = VipFarmerConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(nameId), COLUMN(desId), COLUMN(addTradeSpeed)};
}

template <>
inline Columns<CropStrengthenConfig> ColumnsOf() {
    using Row = CropStrengthenConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(nameId), COLUMN(desId), COLUMN(addCropPrice)};
}

template <>
inline Columns<ParkingLotConfig> ColumnsOf() {
    using Row = ParkingLotConfig;
    return {COLUMN(nameTextId), COLUMN(gridName), COLUMN(modelName), COLUMN(position),
            COLUMN(costId),     COLUMN(costNum),  COLUMN(spaceNum)};
}

// The id is the level alone, which is what `IdsOf` returns when the keys name no owners. The
// stride must still be greater than the highest level.
template <>
inline Columns<ParkingLotRateLvConfig> ColumnsOf() {
    using Row = ParkingLotRateLvConfig;
    return {COLUMN(costId), COLUMN(costNum), COLUMN(rate)};
}

template <>
inline Columns<CarConfig> ColumnsOf() {
    using Row = CarConfig;
    return {COLUMN(id), COLUMN(modelName), COLUMN(carType), COLUMN(loadCount)};
}

// The column is `conditionParam0` here but `conditionParm` for waiter levels; each header has to
// match its own field to the letter.
template <>
inline Columns<ChannelConfig> ColumnsOf() {
    using Row = ChannelConfig;
    return {COLUMN(id),      COLUMN(channelId),   COLUMN(costId),
            COLUMN(costNum), COLUMN(conditionId), COLUMN(conditionParam0)};
}

// With `kChannelKeyStride`, channel 2 at level 15 gets 2015, and a level above 999 is refused.
template <>
inline Columns<ChannelLevelConfig> ColumnsOf() {
    using Row = ChannelLevelConfig;
    return {COLUMN(rate), COLUMN(maxSize), COLUMN(crowdCount), COLUMN(costId), COLUMN(costNum)};
}

template <>
inline Columns<VendingConfig> ColumnsOf() {
    using Row = VendingConfig;
    return {COLUMN(id),
            COLUMN(vendingModel),
            COLUMN(maxCount),
            COLUMN(totalTime),
            COLUMN(minA),
            COLUMN(maxA),
            COLUMN(minIntervalTime),
            COLUMN(maxIntervalTime),
            COLUMN(minIncome),
            COLUMN(maxIncome),
            COLUMN(minC),
            COLUMN(maxC),
            COLUMN(maxStoreCount)};
}

template <>
inline Columns<TaskConfig> ColumnsOf() {
    using Row = TaskConfig;
    return {COLUMN(id),          COLUMN(sortId),     COLUMN(nameId),   COLUMN(desId),
            COLUMN(taskType),    COLUMN(buildType),  COLUMN(buildId),  COLUMN(attrType),
            COLUMN(targetValue), COLUMN(awardItem1), COLUMN(awardNum1)};
}

// Even without any orders the file needs its header row, since its columns must match this list;
// `ReadTable` then returns an empty table.
template <>
inline Columns<OrderConfig> ColumnsOf() {
    using Row = OrderConfig;
    return {COLUMN(id),           COLUMN(sortId),     COLUMN(desId),     COLUMN(buildId), COLUMN(targetValue),
            COLUMN(orderCropNum), COLUMN(awardItem1), COLUMN(awardNum1), COLUMN(costTime)};
}

template <>
inline Columns<GuideConfig> ColumnsOf() {
    using Row = GuideConfig;
    return {COLUMN(id),      COLUMN(guideName), COLUMN(conditionId), COLUMN(conditionValue),
            COLUMN(sortNum), COLUMN(isRedo)};
}

template <>
inline Columns<GuideStepConfig> ColumnsOf() {
    using Row = GuideStepConfig;
    return {COLUMN(id),
            COLUMN(stepId),
            COLUMN(stepName),
            COLUMN(totalStepId),
            COLUMN(delay),
            COLUMN(actionType),
            COLUMN(isUI),
            COLUMN(needFocus),
            COLUMN(needFollowTarget),
            COLUMN(parentTransName),
            COLUMN(targetTransName),
            COLUMN(followEffect),
            COLUMN(tipId),
            COLUMN(tipPos),
            COLUMN(holeWidth),
            COLUMN(holeHeight)};
}

template <>
inline Columns<AdActivityConfig> ColumnsOf() {
    using Row = AdActivityConfig;
    return {COLUMN(id),     COLUMN(nameId),      COLUMN(addPassengerRate),
            COLUMN(costId), COLUMN(costNumCoef), COLUMN(timeLimit)};
}

template <>
inline Columns<GemGoodsConfig> ColumnsOf() {
    using Row = GemGoodsConfig;
    return {COLUMN(id),      COLUMN(productType), COLUMN(productId), COLUMN(state),
            COLUMN(getItem), COLUMN(getNum),      COLUMN(showRMB)};
}

// A field added to the record is read only once it is listed here, and from then on the file must
// have its column too.
template <>
inline Columns<CoinGoodsConfig> ColumnsOf() {
    using Row = CoinGoodsConfig;
    return {COLUMN(id), COLUMN(costItem), COLUMN(costNum), COLUMN(coinCoef), COLUMN(state)};
}

#undef COLUMN

}  // namespace fm
