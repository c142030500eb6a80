#include <optional>

#include "farm/farms/FarmGridMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/PlayerMgr.h"

namespace fm {

// What the coins cover now, for the hints, red points and arrows.

namespace {

constexpr int kLevelsOfTheHint = 10;

bool CoinsCover(double price) {
    return PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, price);
}

/// Whether the coins cover a farm's next `count` price levels, as they are charged; false when it has fewer left.
bool CoinsCoverLevels(const FarmInfo& info, int count) {
    const float factor = Data::PriceFactor(Data::GetOtherUpgradeAdd(CardIndex::kPriceLevelCost));
    double sum = 0;
    for (int step = 1; step <= count; ++step) {
        const auto config = FarmGridMgr::Instance().GetPriceLvUpConfig(info.farmId, info.priceLv + step);
        if (!config) return false;
        sum += config->costNum * factor;
    }
    return CoinsCover(sum);
}

}  // namespace

bool Data::NextWorldEnough() {
    // Past the last world there is nothing to buy, whatever the price of nothing.
    if (!GameDataManager::Instance().GetAllRebirthConfigs().Find(IGame::worldIdCur + 1)) return false;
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

bool Data::CanFarmUpgrade10() {
    const Ref<FarmInfo> info = GetLastFarmInfo();
    return info && CoinsCoverLevels(*info, kLevelsOfTheHint);
}

bool Data::CanFarmUpgradeThe(int farmId, int lvUp) {
    const Ptr<const Ref<FarmInfo>> open = openList.Find(farmId);
    return open && *open && CoinsCoverLevels(**open, lvUp);
}

}  // namespace fm
