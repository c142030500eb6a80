#include "state/Data.h"

#include <algorithm>
#include <string>

#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmGridMgr.h"
#include "scene/hub/ObjMgr.h"
#include "shop/store/ShopMgr.h"
#include "state/CardIndex.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {

namespace {

constexpr std::string_view kChannelNumKey = "Game_ChannelNum";
constexpr int kFirstChannelNum = 1;
/// The world whose train and vending machine have their own look.
constexpr int kOwnLookWorld = 4;

/// The bonus of a card as a fraction, whether or not it is a rate.
float CardFraction(int index) {
    if (!Upgrade::id.HasIndex(index) || !IGame::upgradeLv.HasIndex(index)) return 0;
    return static_cast<float>(IGame::upgradeLv[index] * Upgrade::rewardNum[index]) / 100;
}

}  // namespace

// The open farms.

void Data::AddOpen(Ref<FarmInfo> info) {
    if (!info) return;
    // An entry whose farm went with an earlier scene is taken over by the farm that stands there now.
    if (const Ptr<const Ref<FarmInfo>> known = openList.Find(info->farmId); known && *known) return;
    openList[info->farmId] = info;
    // A manager counts only at an open farm, and managers keep their farms from world to world.
    if (IGame::managerWorking.Contains(info->farmId)) UpdateUpgradeAdd();
}

void Data::ClearOpen() {
    openList.Clear();
    UpdateUpgradeAdd();
}

Ref<FarmInfo> Data::GetFarmInfo(int farmId) {
    return FarmGridMgr::Instance().GetFarmInfoByGridId(farmId);
}

Ref<FarmInfo> Data::GetLastFarmInfo() {
    Ref<FarmInfo> last;
    int lastId = -1;
    for (const auto& [farmId, info] : openList) {
        if (farmId <= lastId) continue;
        lastId = farmId;
        last = info;
    }
    return last;
}

std::string Data::GetFarmName(int farmId) {
    const auto& farms = GameDataManager::Instance().GetAllFarmBaseConfigs();
    return farms.HasIndex(farmId) ? farms[farmId].nameId : std::string();
}

std::string Data::GetFarmEventName(int farmId) {
    return "NewFarm" + std::to_string(farmId);
}

int Data::GetFarmMaxNum() {
    return GameDataManager::Instance().GetAllFarmGridConfigs().Count();
}

int Data::GetFarmSpeedMax() {
    const int farms = GetFarmMaxNum();
    if (farms == 0) return 0;
    return GameDataManager::Instance().GetAllFarmProductSpeedLevelConfig().Count() / farms;
}

Ref<Node> Data::GetSpaceLeave(int farmId) {
    const Ref<ObjMgr> objects = ObjMgr::Current();
    if (!objects) return nullptr;
    switch (farmId) {
        case 8: return objects->spaceLeave;
        case 9: return objects->spaceLeave2;
        case 10: return objects->spaceLeave3;
        default: return nullptr;
    }
}

float Data::GetWaitProgress() {
    const auto& queues = FarmGridMgr::Instance()._farmGridQueueDic;
    int capacity = 0;
    int waiting = 0;
    for (const auto& [farmId, info] : openList) {
        capacity += info->waiterLv * info->maxQueueLenght;
        // A farm without its lines has not been laid out yet, so nobody can be counted anywhere.
        const Ptr<const FarmQueueInfo> queue = queues.Find(farmId);
        if (!queue) return 0;
        for (const auto& [line, customers] : queue->queueDic) waiting += customers.Count();
    }
    return capacity == 0 ? 0 : static_cast<float>(waiting) / static_cast<float>(capacity);
}

// The cards of single farms.

float Data::GetFarmSpeedUpgradeAdd(int farmId) {
    return CardFraction(farmId + CardIndex::kFirstFarm + GetFarmMaxNum());
}

float Data::GetFarmTradeUpgradeAdd(int farmId) {
    return CardFraction(farmId + CardIndex::kFirstFarm);
}

// Store prices.

std::string Data::GetIAPPrice(std::string_view productId) {
    const Ptr<const GemGoodsConfig> goods = ShopMgr::Instance().GetGemGoodsConfigByProductId(productId);
    std::string text = goods ? goods->showRMB : std::string();
    if (!Store::IsReady()) return text;
    const std::string lowerId = ToLower(productId);
    for (const StoreProduct& product : Store::Products()) {
        if (ToLower(product.id) == lowerId) text = product.priceText;
    }
    return text;
}

std::string Data::GetIAPPrice(int id) {
    const Ptr<const GemGoodsConfig> goods = ShopMgr::Instance().GetGemGoodsConfigById(id);
    return goods ? GetIAPPrice(goods->productId) : std::string();
}

// The channel counter.

int Data::GetChannelNum() {
    return Preferences::GetInt(kChannelNumKey, kFirstChannelNum);
}

void Data::SetChannelNum() {
    Preferences::SetInt(kChannelNumKey, GetChannelNum() + 1);
}

void Data::SetChannelReset() {
    Preferences::SetInt(kChannelNumKey, kFirstChannelNum);
}

// Looks that belong to one world.

std::string Data::GetTrainPath() {
    return IGame::worldIdCur == kOwnLookWorld ? "Prefabs/Car/vipTrain4" : "Prefabs/Car/vipTrain";
}

std::string Data::GetTrainName() {
    return IGame::worldIdCur == kOwnLookWorld ? "vipTrain4" : "vipTrain";
}

std::string Data::GetVendingPath() {
    return IGame::worldIdCur == kOwnLookWorld ? "vending4" : "vending_0";
}

}  // namespace fm
