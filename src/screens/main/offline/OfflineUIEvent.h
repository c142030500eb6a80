#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "screens/main/offline/OfflineConst.h"

namespace fm {

/// The requests and news of the earnings made while the game was closed.
struct OfflineUIEvent {
    static inline Event<> showOfflineUIPanel;
    /// A claim of the earnings page, and where its coins start their flight.
    static inline Event<GetAwardType, Vec3> onGetOfflineAward;
    /// Buys the offline agent, by its gem goods row.
    static inline Event<int> onBuyOfflineAgent;
    static inline Event<GetAwardType> onGetOfflineAwardSuccess;
    /// The agent has been bought or restored.
    static inline Event<> onBuyOfflineAgentSuccess;
    static inline Event<> onOfflinePanelClose;
};

}  // namespace fm
