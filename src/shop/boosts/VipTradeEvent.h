#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The start and end of the boost that shortens every trade.
struct VipTradeEvent {
    // TODO(boosts): raised by the boost's controller.
    static inline Event<> onVipTradeStart;
    static inline Event<> onVipTradeEnd;
    /// Opens the trade offer's page.
    static inline Event<> showVipTradePanel;  // TODO(boosts)
};

}  // namespace fm
