#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests of the offline agent's page.
struct OfflineAgentEvent {
    /// Opens the page that sells the offline agent.
    static inline Event<> showOfflineAgentPanel;
    /// Buys the product of the gem goods row at that place.
    static inline Event<int> onBuyOfflineAgent;
};

}  // namespace fm
