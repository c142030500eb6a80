#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The ways in which the rest of the game asks the main menu and the top bar to show themselves again.
struct MainMenuUIEvent {
    /// The income per minute may have changed.
    static inline Event<> refreshSaleSpeedUI;
    /// A world's feature controllers have all started.
    static inline Event<> showMainMenuUI;
    static inline Event<> refreshOfflineAgentUI;
    /// The VIP visitor's reward has been taken or given up.
    static inline Event<> hideTVBtn;
    /// Whether each of the three timed offers is on show.
    static inline Event<bool> showVipChannelBtn;
    static inline Event<bool> showVipTradeBtn;
    static inline Event<bool> showVipTrainBtn;
};

}  // namespace fm
