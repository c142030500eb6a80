#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests and news of moving to another world.
struct RebirthUIEvent {
    /// The next world, by its level, has been bought on the world map.
    static inline Event<int> onRebirth;
    static inline Event<int> onRebirthSuccess;
    /// Opens the world map.
    static inline Event<> showRebirthUI;
};

}  // namespace fm
