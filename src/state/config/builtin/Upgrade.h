#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The upgrade cards. Cards 8 to 18 raise the price at farms 0 to 10, and cards 19 to 29 their speed.
struct Upgrade {
    static constexpr int kMaxLevel = 20;
    static constexpr int kRows = 41;

    static const Array<int, kRows> id;
    /// A text id.
    static const Array<std::string_view, kRows> name;
    /// The text id of its effect, which takes the bonus as a bare number.
    static const Array<std::string_view, kRows> desc;
    /// The bonus for each level.
    static const Array<int, kRows> rewardNum;
    /// Unless 0, the bonus is a percentage.
    static const Array<int, kRows> isRate;
    /// Its rarity, 1 to 4.
    static const Array<int, kRows> quality;
    /// The farm that must be open for it to appear, or -1.
    static const Array<int, kRows> FarmId;
    /// 1 if it is never shown or given.
    static const Array<int, kRows> hidden;
    static const Array<int, kRows> array;
    /// Its section of the card page.
    static const Array<int, kRows> type;
    /// The text id of the section's heading.
    static const Array<int, kRows> typedes;
    /// Gems for the step from each level to the next.
    static const Array<Array<int, 10>, kRows> costNum;
    /// Experience for the step from each level to the next.
    static const Array<Array<int, 20>, kRows> needEXP;
};

}  // namespace fm
