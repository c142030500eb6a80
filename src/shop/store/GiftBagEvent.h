#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests of the gift-bag page.
struct GiftBagEvent {
    /// Opens the gift-bag page.
    static inline Event<> showGiftBagPanel;  // TODO(store)
};

}  // namespace fm
