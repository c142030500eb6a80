/*
 * Adds up what cards, working managers and decorations give to each card index, and multiplies out
 * the income factors. `UpdateUpgradeAdd` rebuilds the whole `addOthers` list and
 * `GetOtherUpgradeAdd` reads from it, so a change to levels, managers, open farms or decorations
 * shows there after the next rebuild. The manager getters for a single farm skip that list and
 * compute on each call. Percentages from the tables become fractions through `Scaled` before they
 * are summed.
 */
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/util/EasyCode.h"
#include "shop/store/ShopMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/builtin/ValueClass.h"

// The bonuses of cards, managers and decorations, and the income multipliers.

namespace fm {
namespace {

constexpr float kPercent = 100;
/// A manager's bonus away from the farms it knows best.
constexpr float kOutsideExpertise = 0.5f;
// What the boosts and packs multiply the income by.
constexpr float kDoubleIncome = 2;
constexpr float kDoubleGiftBag = 2;
constexpr float kSeasonalPack = 3;

// An index outside the table counts as a plain amount.
bool IsRate(int cardIndex) {
    return Upgrade::isRate.HasIndex(cardIndex) && Upgrade::isRate[cardIndex] != 0;
}

/// A percentage as a fraction.
float Scaled(int cardIndex, float amount) {
    return IsRate(cardIndex) ? amount / kPercent : amount;
}

bool KnowsFarm(int managerId, int farmId) {
    const List<int> farms = EasyCode::GetInts(ManagerExcel::expertise[managerId], ',');
    // The table numbers farms from one and uses 0 for all of them, so farm id 2 is looked for as
    // 3.
    constexpr int kEveryFarm = 0;
    return farms.Contains(kEveryFarm) || farms.Contains(farmId + 1);
}

/// Adds what the manager on `card` gives at `farmId` to the card index `cardIndex`, and applies its training to the
/// whole of `total`.
float AddManager(float total, int farmId, int card, int cardIndex) {
    const int id = IGame::managerId[card];
    for (int slot = 0; slot < ManagerExcel::kSkills; ++slot) {
        // Stored levels start at zero: a slot with an unlock level of 5 opens at a stored 4.
        const bool unlocked = IGame::managerLv[card] >= ManagerExcel::unlock[id][slot] - 1;
        if (!unlocked || ManagerExcel::attribute1[id][slot] != cardIndex) continue;
        const float stars = static_cast<float>(IGame::managerPower[card][slot]);
        // With a base of 10, 2 per star and 3 stars the amount is 16; as a rate that is 0.16, and
        // away from the known farms 0.08.
        const float value = Scaled(cardIndex, static_cast<float>(ManagerExcel::attribute2[id][slot]) +
                                                  stars * static_cast<float>(ManagerExcel::attribute3[id][slot]));
        total += KnowsFarm(id, farmId) ? value : value * kOutsideExpertise;
        const int training = IGame::managerLvTrain[card];
        if (training > 0) total *= 1 + ManagerTrain::ratio[training];
    }
    return total;
}

// These are asked for per farm through `GetManagerAdd`, so `UpdateUpgradeAdd` leaves managers out
// of their totals.
bool OnlyFromManagers(int cardIndex) {
    return cardIndex == CardIndex::kLuckySale || cardIndex == CardIndex::kManagerSpeed ||
           cardIndex == CardIndex::kManagerTrade;
}

float DecorationBonus(int cardIndex) {
    float total = 0;
    for (int i = 0; i < FarmLittle::kRows; ++i) {
        const bool here =
            FarmLittle::WorldIn[i] + 1 == IGame::worldIdCur && IGame::unlocks.Contains(FarmLittle::SceneIndex[i]);
        if (here && FarmLittle::Attribute[i] == cardIndex) {
            total += Scaled(cardIndex, static_cast<float>(FarmLittle::AttributeNum[i]));
        }
    }
    return total;
}

}  // namespace

void Data::UpdateUpgradeAdd() {
    addOthers.assign(Upgrade::kRows, 0);
    for (int k = 0; k < Upgrade::kRows; ++k) {
        float total = GetFarmUpOtherData(k);
        if (!OnlyFromManagers(k)) {
            for (const auto& [farmId, card] : IGame::managerWorking) {
                if (openList.Contains(farmId)) total = AddManager(total, farmId, card, k);
            }
        }
        // Decorations are added last, so manager training does not multiply them.
        addOthers[k] = total + DecorationBonus(k);
    }
}

float Data::GetOtherUpgradeAdd(int index) {
    // Fills the list on first use; an index outside the table still gives 0.
    if (!addOthers.HasIndex(index)) UpdateUpgradeAdd();
    return addOthers.HasIndex(index) ? addOthers[index] : 0;
}

float Data::GetFarmUpOtherData(int index) {
    if (!IGame::upgradeLv.HasIndex(index) || !Upgrade::rewardNum.HasIndex(index)) return 0;
    return Scaled(index, static_cast<float>(IGame::upgradeLv[index] * Upgrade::rewardNum[index]));
}

float Data::GetManagerAdd(int farmId, int attrIndex) {
    const Ptr<const int> card = IGame::managerWorking.Find(farmId);
    return card ? AddManager(0, farmId, *card, attrIndex) : 0;
}

float Data::GetManagerVipRandom(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kLuckySale);
}

float Data::GetManagerProductSpeed(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kManagerSpeed);
}

float Data::GetManagerTrade(int farmId) {
    return GetManagerAdd(farmId, CardIndex::kManagerTrade);
}

bool Data::RollLuckySale(int farmId) {
    // The chance comes as a fraction, and the roll is in whole percent.
    const float percent = GetManagerVipRandom(farmId) * (IsRate(CardIndex::kLuckySale) ? kPercent : 1);
    // The roll is 0 to 99, so 25 percent wins on 0 to 24 and 0 percent never wins.
    return percent > static_cast<float>(Random::Game().Range(0, 100));
}

float IGame::Multiple() {
    // Active factors multiply: all three together give 2 * 2 * 3 = 12.
    float multiple = 1;
    if (doubleWatch) multiple *= kDoubleIncome;
    if (ShopMgr::Instance().hasDoubleGiftBag()) multiple *= kDoubleGiftBag;
    if (activeChristmas) multiple *= kSeasonalPack;
    return multiple;
}

float IGame::MultipleWorld(bool serverCoin) {
    float multiple = 1;
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    // The worlds up to the current one all contribute: coefficients 1, 2 and 3 give 6 in world 3.
    // A missing row ends the product there.
    for (int id = 1; id <= worldIdCur; ++id) {
        const auto world = worlds.Find(id);
        if (!world) break;
        multiple *= world->incomeCoefficient;
    }
    if (serverCoin) multiple *= showDoubleCoin;
    multiple *= 1 + Data::GetOtherUpgradeAdd(CardIndex::kWorldIncome);
    // A table value of 50 makes this factor 1.5.
    if (subscribe) multiple *= 1 + static_cast<float>(ValueClass::vipprotime[0]) / kPercent;
    return multiple;
}

}  // namespace fm
