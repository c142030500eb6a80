#pragma once

#include "engine/platform/Store.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The store's answers, for the game's own listeners.
struct IAPEvent {
    /// A purchase completed; raised before the store seam sets its ownership flags.
    static inline Event<const StoreProduct&> onPurchaseSuccess;
    static inline Event<const StoreProduct&> onPurchaseFailed;
};

}  // namespace fm
