#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The chain of main tasks, which are taken in order.
struct MainTask {
    /// Raise a farm's price level to `need`.
    static constexpr int kPriceLevel = 1;
    static constexpr int kBuild = 2;
    /// Add up reports until they reach `need`. No row has this type.
    static constexpr int kCounted = 3;
    static constexpr int kWorld = 4;

    static constexpr int kRows = 160;

    static const Array<int, kRows> id;
    /// What is asked: see the constants above.
    static const Array<int, kRows> type;
    /// A farm, or 99 for a world.
    static const Array<int, kRows> buildId;
    /// The price level or world to reach; 1 for building.
    static const Array<int, kRows> need;
    /// 1 for coins, 2 for gems.
    static const Array<int, kRows> rewardType;
    static const Array<int, kRows> rewardNum;
    /// The percentage of progress from which the hint shows.
    static const Array<int, kRows> condition;
    /// The text id of the task.
    static const Array<std::string_view, kRows> des;
    /// The text id of its hint.
    static const Array<int, kRows> destip;
    /// Room for a note by the designer.
    static const Array<std::string_view, kRows> description;
};

}  // namespace fm
