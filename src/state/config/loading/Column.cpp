/*
 * Turns the names written in config cells into enumeration values, with one overload for each
 * enumeration. The constructor of Column picks the overload by the type of the field, so a record
 * can bind such a field like any other.
 */
#include "state/config/loading/Column.h"

namespace fm {
namespace {

/// Reads an enumeration whose first name has the value `first`, and each further one the next value.
template <class E>
E ReadCounted(const Attribute& from, E first, std::string_view names) {
    // The result depends only on the name's position: "Cow" is two places after "None" and becomes
    // None + 2. The names must therefore stand in the order of the enumeration, whose values must
    // have no gaps.
    return static_cast<E>(static_cast<int>(first) + ReadChoice(from, names));
}

}  // namespace

void ReadValue(const Attribute& from, CropType& value) {
    value = ReadCounted(from, CropType::Plant, "Plant Graze");
}

void ReadValue(const Attribute& from, AnimalType& value) {
    value = ReadCounted(from, AnimalType::None, "None Chicken Cow");
}

void ReadValue(const Attribute& from, CarType& value) {
    value = ReadCounted(from, CarType::car, "car bycicle");
}

void ReadValue(const Attribute& from, StepActionType& value) {
    value = ReadCounted(from, StepActionType::ClickAnyway, "ClickAnyway ClickTarget WaitFarNextGuide AutoToNext");
}

void ReadValue(const Attribute& from, TaskType& value) {
    value = ReadCounted(from, TaskType::LevelUp, "LevelUp Build Work");
}

void ReadValue(const Attribute& from, ShopGoodsState& value) {
    value = ReadCounted(from, ShopGoodsState::None, "None MostPopular MostEffective");
}

void ReadValue(const Attribute& from, ProductType& value) {
    value = ReadCounted(from, ProductType::Consumable, "Consumable NonConsumable Subscription");
}

void ReadValue(const Attribute& from, BuildType& value) {
    value = ReadCounted(from, BuildType::Farm, "Farm Channel ParkingLot Vending");
}

void ReadValue(const Attribute& from, AttributeType& value) {
    // The literals join into one list, so the space at the end of a line keeps its last name apart
    // from the next.
    value = ReadCounted(from, AttributeType::PriceLv,
                        "PriceLv WaiterLv TradeLv FarmerLv ProductSpeed ChannelLv ParkLv ParkRateLv IsBuy WorkTimes "
                        "VipCustomerLv VipFarmerLv CropStrengthenLv");
}

}  // namespace fm
