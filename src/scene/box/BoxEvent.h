#pragma once

#include "engine/core/List.h"

namespace fm {

/// Which treasure box comes to the map: one column per kind of box (0 wood, 1 copper, 2 gold). A random box is drawn
/// by `Weight` among the kinds that have not yet come `Limit` times today.
struct BoxEvent {
    static constexpr int kKinds = 3;

    static constexpr Array<int, 1> Id{0};
    static constexpr Array<int, kKinds> RewardType{0, 1, 2};
    static constexpr Array<int, kKinds> Weight{3, 0, 0};
    /// Boxes of each kind a day.
    static constexpr Array<int, kKinds> Limit{300, 100, 20};
};

}  // namespace fm
