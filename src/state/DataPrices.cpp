#include <optional>

#include "farm/grid/FarmGridMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/PlayerMgr.h"

namespace fm {

namespace {

constexpr int kLevelsOfTheHint = 10;

/// What the next `count` price levels of a farm cost together; nothing when the farm has fewer left.
std::optional<double> CostOfNextLevels(const FarmInfo& info, int count) {
    const float factor = Data::PriceFactor(Data::GetOtherUpgradeAdd(CardIndex::kPriceLevelCost));
    double sum = 0;
    for (int step = 1; step <= count; ++step) {
        const auto config = FarmGridMgr::Instance().GetPriceLvUpConfig(info.farmId, info.priceLv + step);
        if (!config) return std::nullopt;
        sum += config->costNum * factor;
    }
    return sum;
}

bool CoinsCover(double price) {
    return PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, price);
}

}  // namespace

double Data::GetWorldPrice(int worldId) {
    const Ptr<const RebirthConfig> world = RebirthMgr::Instance().GetAllRebirthConfigs().Find(worldId);
    if (!world) return 1;
    const float card = GetOtherUpgradeAdd(CardIndex::kWorldPrice);
    const float subscriber = IGame::subscribe ? static_cast<float>(ValueClass::vipspeed[0]) / 100 : 0;
    return world->costNum * PriceFactor(card + subscriber);
}

double Data::NextWorldPrice() {
    return GetWorldPrice(IGame::worldIdCur + 1);
}

bool Data::NextWorldEnough() {
    // Past the last world there is nothing to buy, whatever the price of nothing.
    if (!RebirthMgr::Instance().GetAllRebirthConfigs().Find(IGame::worldIdCur + 1)) return false;
    return CoinsCover(NextWorldPrice());
}

bool Data::CanUpgradeNextFarm() {
    const int next = openList.Count();
    if (!FarmGridMgr::Instance().CheckIsCurWorldFarm(next)) return false;
    const double price = GetFarmPrice(next);
    if (price <= 0) return false;
    const Ref<SceneObjMgr> buildings = SceneObjMgr::Current();
    if (buildings && buildings->isBuilding(next)) return false;
    return CoinsCover(price);
}

double Data::GetFarmUpgradePrice(int farmId) {
    const Ref<FarmInfo> info = GetFarmInfo(farmId);
    if (!info) return 0;
    const auto config = FarmGridMgr::Instance().GetPriceLvUpConfig(farmId, info->priceLv + 1);
    if (!config) return 0;
    return config->costNum * PriceFactor(GetOtherUpgradeAdd(CardIndex::kPriceLevelCost));
}

bool Data::CanFarmUpgrade10() {
    const Ref<FarmInfo> info = GetLastFarmInfo();
    if (!info) return false;
    const std::optional<double> cost = CostOfNextLevels(*info, kLevelsOfTheHint);
    return cost && CoinsCover(*cost);
}

bool Data::CanFarmUpgradeThe(int farmId, int lvUp) {
    const Ptr<const Ref<FarmInfo>> open = openList.Find(farmId);
    if (!open || !*open) return false;
    const std::optional<double> cost = CostOfNextLevels(**open, lvUp);
    return cost && CoinsCover(*cost);
}

}  // namespace fm
