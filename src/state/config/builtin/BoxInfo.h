#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// What each kind of box holds. Every cell but `CardNum` is a list of numbers between commas, and each list of values
/// is picked from by the list of weights beside it. Rows: 0 the shop's free box, 1 the shop's gold box (and the
/// online-time reward), 2 the map's wood box, 3 its copper box; 4 and 5 only when a caller names them.
struct BoxInfo {
    static constexpr int kRows = 6;

    static constexpr Array<int, kRows> ID{0, 1, 2, 3, 4, 5};
    /// 0 coins, 1 gems, 2 cards, 3 the power boost, 4 a free box, 5 a gold box.
    static constexpr Array<std::string_view, kRows> Type{"2", "2", "1", "1", "0", "3,1"};
    static constexpr Array<std::string_view, kRows> TypeWeight{"1", "1", "1", "1", "1", "2,1"};
    /// Minutes of the world's income.
    static constexpr Array<std::string_view, kRows> GoldNum{"2,3,4,5,6,7,8", "", "", "", "0.2,0.4,0.6,1", ""};
    static constexpr Array<std::string_view, kRows> GoldWeight{"3,3,2,2,1,1,1", "", "", "", "10,5,3,1", ""};
    static constexpr Array<std::string_view, kRows> DiamondNum{"", "", "1", "2,3,4", "", "10,20,30,40,50"};
    static constexpr Array<std::string_view, kRows> DiamondWeight{"", "", "1", "40,20,5", "", "40,20,10,5,2"};
    /// Rows of the card table.
    static constexpr Array<std::string_view, kRows> CardID{
        "8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29", "1,30,32,34,35,36,37", "", "", "", ""};
    static constexpr Array<std::string_view, kRows> CardIDWeight{
        "20,20,20,20,20,20,20,20,20,20,20,10,10,10,10,10,10,10,10,10,10,10", "20,20,20,10,20,20,20", "", "", "", ""};
    /// Experience that each card brings.
    static constexpr Array<std::string_view, kRows> CardExp{"10", "60", "", "", "", ""};
    static constexpr Array<std::string_view, kRows> CardExpWeight{"1", "1", "", "", "", ""};
    /// Cards in one box.
    static constexpr Array<int, kRows> CardNum{3, 5, 0, 0, 0, 0};
};

}  // namespace fm
