/*
 * Answers questions about managers from the built-in tables and the player's card lists, and
 * changes neither. Some methods take a person, a row of ManagerExcel; others take a card, a
 * position in the parallel lists of IGame. HasCard links the two: it must hold before those lists
 * are indexed. Unknown persons and slots get a neutral answer, such as 0, -1 or an empty list,
 * instead of a read past a table.
 */
#include "screens/farm/managers/ManagerRules.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "foundation/text/ILocal.h"
#include "foundation/util/EasyCode.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/ManagerUpgrade.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

bool KnownPerson(int personId) {
    return personId >= 0 && personId < ManagerExcel::kRows;
}

bool KnownSlot(int personId, int slot) {
    return KnownPerson(personId) && slot >= 0 && slot < ManagerRules::kSlots;
}

/// The row of `Upgrade` that a slot adds to, or -1 when the table has none.
int KindOf(int personId, int slot) {
    if (!KnownSlot(personId, slot)) return -1;
    const int kind = ManagerExcel::attribute1[personId][slot];
    return kind >= 0 && kind < Upgrade::kRows ? kind : -1;
}

}  // namespace

List<int> ManagerRules::Expertise(int personId) {
    if (!KnownPerson(personId)) return {};
    return EasyCode::GetInts(ManagerExcel::expertise[personId], ',');
}

bool ManagerRules::IsExpert(int personId, int farmId) {
    const List<int> farms = Expertise(personId);
    // Expertise counts farms from 1 while farm ids count from 0, so entry 3 means farm 2. An entry
    // of 0 covers every farm.
    return std::ranges::any_of(farms, [farmId](int entry) { return entry == 0 || entry == farmId + 1; });
}

float ManagerRules::SlotValue(int personId, int slot, int stars, int trainLevel, bool expert) {
    if (!KnownSlot(personId, slot)) return 0;
    // Base plus a step for each star, then the factors: 10 with 2 stars of 3 makes 16, and a
    // training ratio of 0.5 lifts it to 24. A manager who is no expert has the whole result scaled
    // by kStrangerFactor.
    float value = static_cast<float>(ManagerExcel::attribute2[personId][slot]) +
                  static_cast<float>(stars) * static_cast<float>(ManagerExcel::attribute3[personId][slot]);
    if (trainLevel > 0) value *= 1 + TrainRatio(trainLevel);
    if (!expert) value *= kStrangerFactor;
    return value;
}

std::string ManagerRules::SlotText(int personId, int slot, std::string_view value) {
    const int kind = KindOf(personId, slot);
    if (kind < 0) return {};
    return ILocal::GetById(Upgrade::desc[kind], {value});
}

bool ManagerRules::SlotIsRate(int personId, int slot) {
    const int kind = KindOf(personId, slot);
    return kind >= 0 && Upgrade::isRate[kind] != 0;
}

int ManagerRules::SlotUnlock(int personId, int slot) {
    // The fallback of 1 makes an unknown slot count as open from level 0.
    return KnownSlot(personId, slot) ? ManagerExcel::unlock[personId][slot] : 1;
}

bool ManagerRules::SlotLocked(int personId, int slot, int level) {
    // Levels are stored from 0 and unlocks count from 1: an unlock of 5 opens at stored level 4.
    return level < SlotUnlock(personId, slot) - 1;
}

int ManagerRules::UpgradePrice(int personId, int level) {
    if (!KnownPerson(personId) || level < 0 || level >= ManagerUpgrade::kRows) return 0;
    // Quality picks the price column; qualities outside 2 to 4 have no price and give 0.
    switch (ManagerExcel::quality[personId]) {
        case 2: return ManagerUpgrade::diamond1[level];
        case 3: return ManagerUpgrade::diamond2[level];
        case 4: return ManagerUpgrade::diamond3[level];
        default: return 0;
    }
}

int ManagerRules::MaxStars() {
    return ManagerUpgrade::kRows / kSlots;
}

List<int> ManagerRules::EligibleSlots(int personIndex) {
    if (!HasCard(personIndex)) return {};
    const int person = IGame::managerId[personIndex];
    const int level = IGame::managerLv[personIndex];
    List<int> slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The opposite of SlotLocked, so the two must change together. A slot already at MaxStars
        // is left out, and the list may end up empty.
        const bool open = level >= SlotUnlock(person, slot) - 1;
        if (open && IGame::managerPower[personIndex][slot] < MaxStars()) slots.push_back(slot);
    }
    return slots;
}

float ManagerRules::TrainRatio(int trainLevel) {
    if (trainLevel < 0 || trainLevel >= ManagerTrain::kRows) return 0;
    return ManagerTrain::ratio[trainLevel];
}

bool ManagerRules::HasCard(int personIndex) {
    // The lists run in parallel, so a card counts only if each of them reaches its index and its
    // person is known.
    return IGame::managerId.HasIndex(personIndex) && IGame::managerLv.HasIndex(personIndex) &&
           IGame::managerLvTrain.HasIndex(personIndex) && IGame::managerTrainExp.HasIndex(personIndex) &&
           IGame::managerPower.HasIndex(personIndex) && KnownPerson(IGame::managerId[personIndex]);
}

int ManagerRules::WorkingCard(int farmId) {
    const auto card = IGame::managerWorking.Find(farmId);
    // A farm with no manager and one whose stored card is not valid both give -1.
    return card && HasCard(*card) ? *card : -1;
}

}  // namespace fm
