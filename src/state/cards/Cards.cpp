/*
 * Raises card and VIP levels, stores them in the preferences and refreshes the figures that depend
 * on them. Experience enters through `SetUpgradeExp`, which spends it on levels through
 * `SetUpgrade`. Box cards not yet revealed are kept in a save file as a flat list and granted
 * later by the same path. Card indices go straight into the level tables, so a caller must pass an
 * existing one.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerBase.h"
#include "farm/workers/FarmerMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/records/FarmLevelConfigs.h"

// The upgrade cards and the VIP levels of `IGame`.

namespace fm {
namespace {

// Must stay the same text as `CardStore::LevelKey`, or stored levels are not found again.
std::string LevelKey(int index) {
    return "Game_UpgradeLv_" + std::to_string(index);
}

std::string ExperienceKey(int index) {
    return "Game_UpgradeExp_" + std::to_string(index);
}

/// Card and experience, in turn.
constexpr const char* kUnrevealedKey = "Game_BoxUnrevealed";

// The `_` between the numbers keeps type 1, farm 12 apart from type 11, farm 2.
std::string VipKey(int type, int farmId) {
    return "Game_VIP_" + std::to_string(type) + "_" + std::to_string(farmId);
}

}  // namespace

void IGame::SetUpgrade(int index) {
    if (GetUpgradeProgressIsMax(index)) {
        Log::Error("the card {} is at its highest level already", index);
        return;
    }
    upgradeLv[index] += 1;
    Preferences::SetInt(LevelKey(index), upgradeLv[index]);
    if (index == CardIndex::kWalkingSpeed) CustomerMgr::Instance().UpdateSpeed();
    // Comes after the new level is in place, because the bonuses are computed from `upgradeLv`.
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

bool IGame::SetUpgradeExp(int index, int exp) {
    if (GetUpgradeProgressIsMax(index)) return false;
    upgradeExp[index] += exp;
    bool levelled = false;
    // With needs of 10 and 20, 35 experience gives two levels and leaves 5. The check comes before
    // each read of `needEXP`, which is indexed by a level below the maximum.
    while (!GetUpgradeProgressIsMax(index)) {
        const int needed = Upgrade::needEXP[index][upgradeLv[index]];
        if (upgradeExp[index] < needed) break;
        upgradeExp[index] -= needed;
        SetUpgrade(index);
        levelled = true;
    }
    Preferences::SetInt(ExperienceKey(index), upgradeExp[index]);
    return levelled;
}

void IGame::KeepUnrevealedCards(const List<int>& cards, const List<int>& exps) {
    List<int> pairs;
    // An entry without a partner in the other list is dropped.
    for (int i = 0; i < cards.Count() && i < exps.Count(); ++i) {
        pairs.push_back(cards[i]);
        pairs.push_back(exps[i]);
    }
    if (pairs.empty()) {
        SaveFile::Delete(kUnrevealedKey);
        return;
    }
    SaveFile::Save(kUnrevealedKey, pairs);
}

void IGame::GrantUnrevealedCards() {
    const List<int> pairs = SaveFile::Load<List<int>>(kUnrevealedKey, {});
    if (pairs.empty()) return;
    for (int i = 0; i + 1 < pairs.Count(); i += 2) {
        const int card = pairs[i];
        const int exp = pairs[i + 1];
        if (!upgradeLv.HasIndex(card) || exp <= 0) {
            Log::Error("an unrevealed box card {} with {} experience has no row", card, exp);
            continue;
        }
        SetUpgradeExp(card, exp);
    }
    // Deleted after the loop, so that the next call finds no pairs and grants nothing twice.
    SaveFile::Delete(kUnrevealedKey);
    SaveCard();
}

float IGame::GetUpgradeProgress(int index) {
    if (GetUpgradeProgressIsMax(index)) return 1;
    return static_cast<float>(upgradeExp[index]) / static_cast<float>(Upgrade::needEXP[index][upgradeLv[index]]);
}

bool IGame::GetUpgradeProgressIsMax(int index) {
    return upgradeLv[index] >= Upgrade::kMaxLevel;
}

// Adds one level; it does not take a level to set.
void IGame::SetVIPLv(int type, int farmId) {
    vipLv[type][farmId] += 1;
    Preferences::SetInt(VipKey(type, farmId), vipLv[type][farmId]);
}

void IGame::ShakeSmile() {
    for (const auto& [gridId, farmers] : FarmerMgr::Instance().GetFarmerDic()) {
        // An empty list has no index to draw.
        if (farmers.empty()) continue;
        const Ref<FarmerBase> farmer = farmers[Random::Game().Range(0, farmers.Count())];
        if (farmer) farmer->ShowBubble();
    }
}

int IGame::GetVIPProductAdd(int type, int farmId) {
    constexpr int kVipWorkers = 1;
    if (type != kVipWorkers) return 0;
    const auto row = FarmGridMgr::Instance().GetVipFarmerConfig(farmId, vipLv[type][farmId]);
    return row ? static_cast<int>(row->addTradeSpeed) : 0;
}

}  // namespace fm
