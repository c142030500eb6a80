#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The requests of the VIP visitor's page.
struct VipUIEvent {
    /// Opens the page of the visitor's reward, with a new roll.
    static inline Event<> showVipUIPanel;
    /// The player declined the reward.
    static inline Event<> onGiveUpAdAward;
    /// The player asked for the reward's ad; the reward's flight starts at the point given.
    static inline Event<Vec3> onGetAdAward;
    /// Nothing raises or hears it.
    static inline Event<> doSpawnShip;
};

}  // namespace fm
