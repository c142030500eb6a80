#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/save/SaveDataInstanceCtrl.h"
#include "foundation/util/EasyCode.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/cards/CardStore.h"
#include "state/config/builtin/Upgrade.h"

// The upgrade cards and the VIP levels of `IGame`.

namespace fm {
namespace {

constexpr char kListSeparator = '_';

std::string VipKey(int type, int farmId) {
    return "Game_VIP_" + std::to_string(type) + "_" + std::to_string(farmId);
}

/// A stored level or experience, or `fallback`, logged, when it lies outside [min, max].
int CheckedInt(const std::string& key, int value, int min, int max, int fallback) {
    if (value >= min && value <= max) return value;
    Log::Error("the stored value of {} is out of its range [{}, {}] and is set to {}: {}", key, min, max, fallback,
               value);
    return fallback;
}

int CheckedLevel(int index, int level) {
    return CheckedInt(CardStore::LevelKey(index), level, 0, Upgrade::kMaxLevel, 0);
}

int CheckedExperience(int index, int experience) {
    return CheckedInt(CardStore::ExperienceKey(index), experience, 0, std::numeric_limits<int>::max(), 0);
}

}  // namespace

void CardStore::LoadCards() {
    IGame::upgradeLv.assign(Upgrade::kRows, 0);
    IGame::upgradeExp.assign(Upgrade::kRows, 0);
    for (int i = 0; i < Upgrade::kRows; ++i) {
        IGame::upgradeLv[i] = CheckedLevel(i, Preferences::GetInt(LevelKey(i)));
        IGame::upgradeExp[i] = CheckedExperience(i, Preferences::GetInt(ExperienceKey(i)));
    }
}

void CardStore::RestoreCards(const std::string& levels, const std::string& experience) {
    const auto newLevels = EasyCode::TryGetInts(levels, kListSeparator);
    const auto newExperience = EasyCode::TryGetInts(experience, kListSeparator);
    if (!newLevels || !newExperience) {
        Log::Error("the restored cards cannot be read and are ignored: \"{}\", \"{}\"", levels, experience);
        return;
    }
    IGame::upgradeLv.assign(Upgrade::kRows, 0);
    IGame::upgradeExp.assign(Upgrade::kRows, 0);
    for (int i = 0; i < Upgrade::kRows; ++i) {
        if (newLevels->HasIndex(i)) IGame::upgradeLv[i] = CheckedLevel(i, (*newLevels)[i]);
        if (newExperience->HasIndex(i)) IGame::upgradeExp[i] = CheckedExperience(i, (*newExperience)[i]);
        Preferences::SetInt(LevelKey(i), IGame::upgradeLv[i]);
        Preferences::SetInt(ExperienceKey(i), IGame::upgradeExp[i]);
    }
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

void IGame::LoadCards() {
    CardStore::LoadCards();
}

void IGame::RestoreCards(const std::string& levels, const std::string& experience) {
    CardStore::RestoreCards(levels, experience);
}

void IGame::SetUpgrade(int index) {
    if (GetUpgradeProgressIsMax(index)) {
        Log::Error("the card {} is at its highest level already", index);
        return;
    }
    upgradeLv[index] += 1;
    Preferences::SetInt(CardStore::LevelKey(index), upgradeLv[index]);
    if (index == CardIndex::kWalkingSpeed) CustomerMgr::Instance().UpdateSpeed();
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

bool IGame::SetUpgradeExp(int index, int exp) {
    if (GetUpgradeProgressIsMax(index)) return false;
    upgradeExp[index] += exp;
    bool levelled = false;
    while (!GetUpgradeProgressIsMax(index)) {
        const int needed = Upgrade::needEXP[index][upgradeLv[index]];
        if (upgradeExp[index] < needed) break;
        upgradeExp[index] -= needed;
        SetUpgrade(index);
        levelled = true;
    }
    Preferences::SetInt(CardStore::ExperienceKey(index), upgradeExp[index]);
    return levelled;
}

float IGame::GetUpgradeProgress(int index) {
    if (GetUpgradeProgressIsMax(index)) return 1;
    return static_cast<float>(upgradeExp[index]) / static_cast<float>(Upgrade::needEXP[index][upgradeLv[index]]);
}

bool IGame::GetUpgradeProgressIsMax(int index) {
    return upgradeLv[index] >= Upgrade::kMaxLevel;
}

void IGame::SaveCard() {
    SaveDataInstanceCtrl::instance().SaveData("Game_CardLv", EasyCode::JoinInts(upgradeLv, kListSeparator));
    SaveDataInstanceCtrl::instance().SaveData("Game_CardExp", EasyCode::JoinInts(upgradeExp, kListSeparator));
}

void IGame::SetVIPLv(int type, int farmId) {
    vipLv[type][farmId] += 1;
    Preferences::SetInt(VipKey(type, farmId), vipLv[type][farmId]);
}

void IGame::ShakeSmile() {
    // TODO(farmers): one worker of each farm, drawn at random, shows its bubble.
}

int IGame::GetVIPProductAdd(int type, int farmId) {
    constexpr int kVipWorkers = 1;
    if (type != kVipWorkers) return 0;
    const auto row = FarmGridMgr::Instance().GetVipFarmerConfig(farmId, vipLv[type][farmId]);
    return row ? static_cast<int>(row->addTradeSpeed) : 0;
}

}  // namespace fm
