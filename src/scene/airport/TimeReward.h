#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The day's five airplane orders, each ready after its minutes of play. An order brings the building materials of
/// `RewardType` in the amounts of `RewardNumber`, position by position, and coins (`Cash` times the lowest sale value)
/// or gems.
struct TimeReward {
    struct Row {
        int Id;
        int RewardTime;
        std::string_view RewardType;
        std::string_view RewardNumber;
        int Cash;
        int Gem;
        std::string_view PersonName;
        std::string_view PersonDes;
    };

    static constexpr Array<Row, 5> rows{{
        {0, 5, "0,1", "20,20", 2, 0, "711", "648"},
        {1, 10, "2", "10", 0, 10, "712", "649"},
        {2, 20, "0,1", "30,30", 3, 0, "713", "650"},
        {3, 30, "2", "20", 5, 0, "714", "651"},
        {4, 45, "0,1,2", "50,50,30", 0, 30, "715", "652"},
    }};

    /// The minutes of each order, by order.
    static constexpr Array RewardTime = {5, 10, 20, 30, 45};

    /// The materials of an order and their amounts, position by position; an entry that is no number is left out.
    static List<int> Types(const Row& row);
    static List<int> Numbers(const Row& row);
};

static_assert(
    [] {
        for (int i = 0; i < TimeReward::rows.Count(); ++i) {
            if (TimeReward::rows[i].RewardTime != TimeReward::RewardTime[i]) return false;
        }
        return TimeReward::rows.Count() == TimeReward::RewardTime.Count();
    }(),
    "the minutes of the orders are listed twice and must agree");

}  // namespace fm
