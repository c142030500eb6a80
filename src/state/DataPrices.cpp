/*
 * Works out what worlds, farms and price levels cost, from the config tables and the discounts in
 * force. World and level prices pass through PriceFactor; a farm's purchase price is taken from
 * its row as it stands. Nothing is charged here.
 */
#include <algorithm>

#include "farm/farms/FarmGridMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmLevelConfigs.h"

namespace fm {

float Data::PriceFactor(float discount) {
    // Discounts from several sources may add up past the whole price, which must never turn into a payment.
    constexpr float kLeast = 0.01f;
    return std::max(1 - discount, kLeast);
}

double Data::GetWorldPrice(int worldId) {
    const Ptr<const RebirthConfig> world = GameDataManager::Instance().GetAllRebirthConfigs().Find(worldId);
    if (!world) return 1;
    const float card = GetOtherUpgradeAdd(CardIndex::kWorldPrice);
    // The table holds a percentage, so 20 becomes 0.2. It is added to the card's fraction, not
    // multiplied with it: 0.1 and 0.2 leave 0.7 of the price, not 0.72.
    const float subscriber = IGame::subscribe ? static_cast<float>(ValueClass::vipspeed[0]) / 100 : 0;
    return world->costNum * PriceFactor(card + subscriber);
}

double Data::NextWorldPrice() {
    return GetWorldPrice(IGame::worldIdCur + 1);
}

double Data::GetFarmPrice(int farmId) {
    const auto& farms = GameDataManager::Instance().GetAllFarmBaseConfigs();
    return farms.HasIndex(farmId) ? farms[farmId].buyCostNum : -1;
}

double Data::GetFarmUpgradePrice(int farmId) {
    const Ref<FarmInfo> info = GetFarmInfo(farmId);
    if (!info) return 0;
    const auto config = FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info->priceLv + 1);
    if (!config) return 0;
    return config->costNum * PriceFactor(GetOtherUpgradeAdd(CardIndex::kPriceLevelCost));
}

}  // namespace fm
