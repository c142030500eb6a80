#pragma once

#include <string>

#include "engine/core/List.h"

namespace fm {

/// What every page that shows a manager agrees on: which farms a person knows best, what a skill slot is worth, when
/// it opens, and what the next level costs. By person id (a row of `ManagerExcel`) unless a card index is named.
struct ManagerRules {
    /// A card goes from level 0 to this.
    static constexpr int kTopLevel = 27;
    static constexpr int kSlots = 3;
    /// Away from the farms it knows, a manager gives half.
    static constexpr float kStrangerFactor = 0.5f;

    /// Whether the person is an expert of that farm; a person for every farm is an expert of all.
    static bool IsExpert(int personId, int farmId);
    /// The entries of the person's expertise as written, 0 standing for every farm; nothing for an unknown person.
    static List<int> Expertise(int personId);
    /// What slot `slot` gives with `stars` stars, after training, and halved away from the person's farms.
    static float SlotValue(int personId, int slot, int stars, int trainLevel, bool expert);
    /// The slot's description with a value; empty when its kind has no description.
    static std::string SlotText(int personId, int slot, std::string_view value);
    /// Whether the slot's kind gives a share rather than an amount.
    static bool SlotIsRate(int personId, int slot);
    /// A slot opens when the shown level, level + 1, reaches its unlock level.
    static bool SlotLocked(int personId, int slot, int level);
    /// The shown level from which the slot works.
    static int SlotUnlock(int personId, int slot);
    /// Gems for the level after `level`, by the person's quality; 0 at the top or for an unknown quality.
    static int UpgradePrice(int personId, int level);
    /// The most stars a slot can hold.
    static int MaxStars();
    /// The slots that a level-up may add its star to.
    static List<int> EligibleSlots(int personIndex);
    /// The training bonus at a training level, as a fraction.
    static float TrainRatio(int trainLevel);
    /// Whether a card index names a card.
    static bool HasCard(int personIndex);
    /// The card that works at a farm, or -1.
    static int WorkingCard(int farmId);
};

}  // namespace fm
