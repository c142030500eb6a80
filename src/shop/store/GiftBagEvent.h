#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The requests of the gift-bag page.
struct GiftBagEvent {
    /// Opens the gift-bag page.
    static inline Event<> showGiftBagPanel;
    /// Buys the pack of that gem goods row; its gems fly from the position.
    static inline Event<int, Vec3> onBuyGiftBag;
};

}  // namespace fm
