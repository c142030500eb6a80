#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The managers. A manager's row number is the id under which the player's cards are stored.
struct ManagerExcel {
    static constexpr int kSkills = 3;
    static constexpr int kRows = 34;

    /// Only for display.
    static const Array<int, kRows> id;
    /// A text id.
    static const Array<std::string_view, kRows> name;
    /// Its portrait.
    static const Array<int, kRows> icon;
    /// Its figure, in "Prefabs/Manager/".
    static const Array<std::string_view, kRows> modelName;
    /// Its rarity, 2 to 4.
    static const Array<int, kRows> quality;
    /// Between commas: n for farm n - 1, or 0 for every farm. Elsewhere its bonuses count half.
    static const Array<std::string_view, kRows> expertise;
    /// For each skill, the card whose bonus it adds to. The last two managers name some that do not exist.
    static const Array<Array<int, 3>, kRows> attribute1;
    /// For each skill, its base amount.
    static const Array<Array<int, 3>, kRows> attribute2;
    /// For each skill, the amount that a star adds.
    static const Array<Array<int, 3>, kRows> attribute3;
    /// A skill counts once the manager's level is at least this less 1.
    static const Array<Array<int, 3>, kRows> unlock;
    /// The first world in which it is offered.
    static const Array<int, kRows> rebirth;
    /// Its weight in the random offers.
    static const Array<int, kRows> refresh;
    /// Gems to hire.
    static const Array<int, kRows> cost;
    /// 1 if it may come as a visitor.
    static const Array<int, kRows> ad;
    static const Array<int, kRows> grade;
};

}  // namespace fm
