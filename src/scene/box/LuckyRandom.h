#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The lucky wheel's six slots, clockwise from the top, and the cards that its card prize is drawn from.
struct LuckyRandom {
    static constexpr int kSlots = 6;
    static constexpr int kCoins = 0;
    static constexpr int kGems = 1;
    static constexpr int kCards = 2;
    static constexpr int kPower = 3;

    static constexpr Array<int, 1> ID{1};
    /// The slot's picture in the wheel's sprite list.
    static constexpr Array<int, kSlots> Icon{0, 2, 5, 1, 3, 4};
    /// 0 coins, 1 gems, 2 upgrade cards, 3 the power boost.
    static constexpr Array<int, kSlots> Type{0, 1, 3, 0, 1, 2};
    static constexpr Array<int, kSlots> TypeWeight{3, 3, 3, 3, 3, 3};
    /// Coins in minutes of income; gems and cards as they are.
    static constexpr Array<int, kSlots> GoldNum{6, 12, 1, 12, 25, 1};
    static constexpr Array<std::string_view, kSlots> Desc{"1543", "1544", "1546", "1543", "1544", "1545"};

    static constexpr Array<int, 1> CardExp{60};
    static constexpr Array<int, 1> CardExpWeight{1};
    static constexpr Array<int, 33> CardID{34, 0,  1,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36};
    static constexpr Array<int, 33> CardIDWeight{0, 6, 6, 2, 6, 1, 1, 1, 6, 6, 6, 6, 2, 2, 2, 2, 1,
                                                 1, 1, 6, 6, 6, 6, 2, 2, 2, 2, 6, 2, 2, 1, 1, 10};
};

}  // namespace fm
