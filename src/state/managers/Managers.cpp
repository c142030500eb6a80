/*
 * Keeps the manager cards in parallel lists, where one index means the same card in each, and a
 * map from farm to the index of the card working there. Operations change these in memory, write
 * the whole set to the preferences and, where a working manager's effect may differ, recompute the
 * bonuses. Loading reads the lists as text, replaces bad entries, drops unknown managers and then
 * translates the stored card indexes to the new places. Code that adds or removes a card must
 * treat all the lists alike, and a removal must also correct the map.
 */
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "foundation/util/EasyCode.h"
#include "scene/hub/ObjMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/ManagerUpgrade.h"

// The manager cards of `IGame`: hiring, work, levels, training and their store.

namespace fm {
namespace {

constexpr const char* kIds = "Game_ManagerList";
constexpr const char* kLevels = "Game_ManagerListLv";
constexpr const char* kTraining = "Game_ManagerListLvTrain";
constexpr const char* kTrainingExp = "Game_ManagerListTrainExp";
constexpr const char* kStars = "Game_ManagerListStar";
constexpr const char* kWorkingFarms = "Game_ManagerWorkingFarm";
constexpr const char* kWorkingCards = "Game_ManagerWorkingIndex";

constexpr char kSeparator = '_';
// Stars need two separators, one between a card's slots and one between cards: with three slots,
// 1_0_2&0_0_0 holds two cards.
constexpr char kCardSeparator = '&';

constexpr int kHighestLevel = ManagerUpgrade::kRows;
// A training level is an index into the table, so it ends one below the row count, while a card's
// level may equal its own table's row count.
constexpr int kHighestTraining = ManagerTrain::kRows - 1;

/// The card that works at a farm, or -1.
int CardAt(int farmId) {
    const Ptr<const int> card = IGame::managerWorking.Find(farmId);
    return card ? *card : -1;
}

/// The farm at which a card works, or -1.
int FarmOf(int personIndex) {
    for (const auto& [farm, card] : IGame::managerWorking) {
        if (card == personIndex) return farm;
    }
    return -1;
}

// Appends to all five lists, so the indexes stay aligned and those of existing cards, which the
// working map holds, do not change.
void AddCard(int personId, int level, int stars) {
    IGame::managerId.push_back(personId);
    IGame::managerLv.push_back(level);
    IGame::managerLvTrain.push_back(0);
    IGame::managerTrainExp.push_back(0);
    IGame::managerPower.push_back({stars, stars, stars});
}

void RefreshBonuses() {
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

// The exp needed for the next training level, from the column for the manager's quality; a quality
// without a column needs 0. The card must exist, and its training level must be a valid row.
int TrainingThreshold(int personIndex) {
    const int level = IGame::managerLvTrain[personIndex];
    switch (ManagerExcel::quality[IGame::managerId[personIndex]]) {
        case 2: return ManagerTrain::exp2[level];
        case 3: return ManagerTrain::exp3[level];
        case 4: return ManagerTrain::exp4[level];
        default: return 0;
    }
}

// Reading the store. A piece that is no number, or lies out of its range, is logged and replaced.

/// Each piece of a stored list, or `fallback` for a bad one; `count` of them when that is given.
List<int> ReadList(const char* key, int min, int max, int fallback, int count = -1) {
    const std::string text = Preferences::GetString(key);
    List<int> values;
    const List<std::string> pieces = text.empty() ? List<std::string>{} : Split(text, kSeparator);
    // Without a count the text decides the length; with one, missing pieces are filled and extra
    // ones ignored. For the range 0 to 5, fallback 0 and count 3, the text 2_9 gives 2, 0, 0: the
    // 9 is out of range and the third piece is absent.
    for (int i = 0; i < (count < 0 ? pieces.Count() : count); ++i) {
        const std::optional<int> value = pieces.HasIndex(i) ? ParseInt(pieces[i]) : std::nullopt;
        if (value && *value >= min && *value <= max) {
            values.push_back(*value);
            continue;
        }
        if (pieces.HasIndex(i)) {
            Log::Error("entry {} of the stored {} is not in [{}, {}] and is set to {}: \"{}\"", i, key, min, max,
                       fallback, pieces[i]);
        } else {
            Log::Error("the stored {} lacks entry {}, which is set to {}", key, i, fallback);
        }
        values.push_back(fallback);
    }
    return values;
}

List<Array<int, IGame::kStarSlots>> ReadStars(int count) {
    const std::string text = Preferences::GetString(kStars);
    const List<std::string> cards = text.empty() ? List<std::string>{} : Split(text, kCardSeparator);
    // Starts with zeros for each card, so cards beyond the end of the stored text keep 0 in their
    // slots without an error.
    List<Array<int, IGame::kStarSlots>> stars(count, Array<int, IGame::kStarSlots>{});
    for (int card = 0; card < count && card < cards.Count(); ++card) {
        const List<std::string> slots = Split(cards[card], kSeparator);
        for (int slot = 0; slot < IGame::kStarSlots; ++slot) {
            const std::optional<int> value = slots.HasIndex(slot) ? ParseInt(slots[slot]) : std::nullopt;
            if (value && *value >= 0 && *value <= kHighestLevel) {
                stars[card][slot] = *value;
            } else {
                Log::Error("the stars of card {} in the stored {} cannot be read, and slot {} is set to 0: \"{}\"",
                           card, kStars, slot, cards[card]);
            }
        }
    }
    return stars;
}

void ReadWorking(const List<int>& keptAs) {
    IGame::managerWorking.Clear();
    const List<int> farms = ReadList(kWorkingFarms, 0, IGame::kFarmSlots - 1, -1);
    // The upper limit keeps each index inside `keptAs`, and the count pairs each farm with exactly
    // one card entry.
    const List<int> cards = ReadList(kWorkingCards, 0, keptAs.Count() - 1, -1, farms.Count());
    for (int i = 0; i < farms.Count(); ++i) {
        const int card = cards[i] < 0 ? -1 : keptAs[cards[i]];
        // A farm takes one card and a card works at one farm, so when stored pairs clash, the
        // earlier one wins. The check uses the translated index, as the map holds only those.
        const bool sound = farms[i] >= 0 && card >= 0 && !IGame::managerWorking.Contains(farms[i]) && FarmOf(card) < 0;
        if (!sound) {
            Log::Error("the stored manager {} at farm {} ({}, {}) is dropped", cards[i], farms[i], kWorkingCards,
                       kWorkingFarms);
            continue;
        }
        IGame::managerWorking[farms[i]] = card;
    }
}

}  // namespace

void IGame::GetManager(int personId) {
    AddCard(personId, 0, 0);
    SaveManager();
}

void IGame::GetManagerMax(int personId) {
    // Spreads the highest level evenly over the star slots by whole division; a highest level of
    // 15 over three slots would give 5 in each.
    AddCard(personId, kHighestLevel, kHighestLevel / kStarSlots);
    SaveManager();
}

void IGame::SetManagerWorking(int farmId, int personIndex) {
    // The card leaves its former farm first, because `FarmOf` returns a single farm and relies on
    // a card being in the map once.
    if (const int before = FarmOf(personIndex); before >= 0) {
        managerWorking.Remove(before);
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->RemoveManagerFarm(before);
    }
    // Whoever worked at this farm before is overwritten and becomes idle, but keeps the card.
    managerWorking[farmId] = personIndex;
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) {
        // The hub keeps a farm's figure while the farm has one, so the manager it replaces leaves first.
        hub->RemoveManagerFarm(farmId);
        hub->AddManagerFarm(farmId, personIndex);
    }
    SaveManager();
    RefreshBonuses();
}

void IGame::GetManagerLv(int farmId, int starIndex) {
    const int card = CardAt(farmId);
    // A farm without a manager, or a card at the top level, changes nothing and is not saved.
    if (card < 0 || managerLv[card] >= kHighestLevel) return;
    managerLv[card] += 1;
    // The level and one star rise together, so a card hired at 0 has as many stars in total as
    // levels. `starIndex` must be a valid slot, as it is not checked here.
    managerPower[card][starIndex] += 1;
    SaveManager();
    RefreshBonuses();
    Data::UpdateFarmInfo();
}

bool IGame::GetManagerExp(int personIndex, int exp) {
    if (!managerTrainExp.HasIndex(personIndex) || IsTrainMax(personIndex)) return false;
    managerTrainExp[personIndex] += exp;
    bool levelled = false;
    // One gain can pass several levels. With thresholds of 100 and then 200, a gain of 350 from 0
    // leaves 250, then 50, and raises training by two; the 50 stays for the next level. The test
    // for the top comes before the table is read.
    while (!IsTrainMax(personIndex)) {
        const int threshold = TrainingThreshold(personIndex);
        if (managerTrainExp[personIndex] < threshold) break;
        managerTrainExp[personIndex] -= threshold;
        managerLvTrain[personIndex] += 1;
        levelled = true;
    }
    SaveManager();
    // Training multiplies what a working manager gives.
    if (levelled) RefreshBonuses();
    return levelled;
}

bool IGame::IsTrainMax(int personIndex) {
    // An index without a card counts as fully trained, which also keeps the list from being read
    // out of range.
    return !managerLvTrain.HasIndex(personIndex) || managerLvTrain[personIndex] >= kHighestTraining;
}

void IGame::DestoryCard(int personIndex) {
    if (!managerId.HasIndex(personIndex)) {
        Log::Error("There is no manager card {}", personIndex);
        return;
    }
    managerId.RemoveAt(personIndex);
    managerLv.RemoveAt(personIndex);
    managerLvTrain.RemoveAt(personIndex);
    managerTrainExp.RemoveAt(personIndex);
    managerPower.RemoveAt(personIndex);
    // The map still holds the old indexes here, so this finds the farm of the removed card. After
    // the shift below, the same number would mean the card that followed it.
    const int farm = FarmOf(personIndex);
    if (farm >= 0) {
        managerWorking.Remove(farm);
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->RemoveManagerFarm(farm);
    }
    // Cards after the removed one moved down a place: with card 1 gone, a farm that had card 3 now
    // has card 2.
    for (auto& [workingFarm, card] : managerWorking) {
        if (card > personIndex) card -= 1;
    }
    SaveManager();
    // A working manager that is gone no longer adds to the bonuses.
    if (farm >= 0) RefreshBonuses();
}

void IGame::SaveManager() {
    if (managerId.empty()) return;
    Preferences::SetString(kIds, EasyCode::JoinInts(managerId, kSeparator));
    Preferences::SetString(kLevels, EasyCode::JoinInts(managerLv, kSeparator));
    Preferences::SetString(kTraining, EasyCode::JoinInts(managerLvTrain, kSeparator));
    Preferences::SetString(kTrainingExp, EasyCode::JoinInts(managerTrainExp, kSeparator));
    List<std::string> stars;
    for (const auto& card : managerPower) {
        stars.push_back(EasyCode::JoinInts(List<int>(card.begin(), card.end()), kSeparator));
    }
    Preferences::SetString(kStars, Join(stars, std::string(1, kCardSeparator)));
    List<int> farms;
    List<int> cards;
    // Both lists come from the same pass, so entry i of one belongs to entry i of the other, as
    // `ReadWorking` expects.
    for (const auto& [farm, card] : managerWorking) {
        farms.push_back(farm);
        cards.push_back(card);
    }
    Preferences::SetString(kWorkingFarms, EasyCode::JoinInts(farms, kSeparator));
    Preferences::SetString(kWorkingCards, EasyCode::JoinInts(cards, kSeparator));
}

void IGame::LoadManager() {
    if (Preferences::GetString(kIds).empty()) return;
    // A card whose manager is unknown is dropped, and the places of those after it close up.
    const List<int> ids = ReadList(kIds, 0, ManagerExcel::kRows - 1, -1);
    // Places of unknown managers count too. The other lists are read at this full length, so that
    // entry i still belongs to stored card i until the bad ones are dropped together.
    const int stored = ids.Count();
    const List<int> levels = ReadList(kLevels, 0, kHighestLevel, 0, stored);
    // Without a stored training list, both training values start at 0, and no error is logged for
    // each card.
    const bool hasTraining = !Preferences::GetString(kTraining).empty();
    const List<int> training = hasTraining ? ReadList(kTraining, 0, kHighestTraining, 0, stored) : List<int>(stored, 0);
    const List<int> trainingExp =
        hasTraining ? ReadList(kTrainingExp, 0, std::numeric_limits<int>::max(), 0, stored) : List<int>(stored, 0);
    const List<Array<int, kStarSlots>> stars = ReadStars(stored);

    managerId.clear();
    managerLv.clear();
    managerLvTrain.clear();
    managerTrainExp.clear();
    managerPower.clear();
    // Maps a stored index to the card's new one, or to -1 for a dropped card. If the second of
    // three ids is unknown, it holds 0, -1, 1, and a farm stored with card 2 gets card 1.
    List<int> keptAs;
    for (int i = 0; i < stored; ++i) {
        if (ids[i] < 0) {
            keptAs.push_back(-1);
            continue;
        }
        keptAs.push_back(managerId.Count());
        managerId.push_back(ids[i]);
        managerLv.push_back(levels[i]);
        managerLvTrain.push_back(training[i]);
        managerTrainExp.push_back(trainingExp[i]);
        managerPower.push_back(stars[i]);
    }
    // Comes last, since it needs the finished translation for each stored card.
    ReadWorking(keptAs);
}

}  // namespace fm
