#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that speeds up every check-in at the gate.
struct VipChannelEvent {
    /// Opens the offer's page.
    static inline Event<> showVipChannelPanel;
    /// The page's answers: declined, and accepted for an ad.
    static inline Event<> onGiveUpAdAward;
    static inline Event<> onGetAdAward;
    static inline Event<> onOpenVipChannel;
    static inline Event<> onVipChannelClose;
};

}  // namespace fm
