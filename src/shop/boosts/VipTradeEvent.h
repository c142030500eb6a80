#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that shortens every trade at the farm counters.
struct VipTradeEvent {
    /// Opens the offer's page.
    static inline Event<> showVipTradePanel;
    /// The page's answers: declined, and accepted for an ad.
    static inline Event<> onGiveUpAdAward;
    static inline Event<> onGetAdAward;
    static inline Event<> onVipTradeStart;
    static inline Event<> onVipTradeEnd;
};

}  // namespace fm
