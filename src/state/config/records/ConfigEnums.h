#pragma once

namespace fm {

// The tables write each of these by its name.

enum class CropType { Plant = 1, Graze = 2 };

/// How an animal behaves. Any that is not a cow must be a `Chicken`, or its pen stays empty.
enum class AnimalType { None = 0, Chicken = 1, Cow = 2 };

enum class CarType { car = 0, bycicle = 1, MaxMark = 2 };

enum class StepActionType { ClickAnyway = 1, ClickTarget = 2, WaitFarNextGuide = 3, AutoToNext = 4 };

enum class TaskType { LevelUp = 1, Build = 2, Work = 3, None = 99 };

/// The badge on an offer.
enum class ShopGoodsState { None = 0, MostPopular = 1, MostEffective = 2 };

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// The kind of building that an attribute belongs to.
enum class BuildType { Farm = 1, Channel = 2, ParkingLot = 3, Vending = 4, None = 99 };

/// A number of a building that tasks can watch.
enum class AttributeType {
    None = -1,
    PriceLv = 1,
    WaiterLv = 2,
    TradeLv = 3,
    FarmerLv = 4,
    ProductSpeed = 5,
    ChannelLv = 6,
    ParkLv = 7,
    ParkRateLv = 8,
    IsBuy = 9,
    WorkTimes = 10,
    VipCustomerLv = 11,
    VipFarmerLv = 12,
    CropStrengthenLv = 13,
};

}  // namespace fm
