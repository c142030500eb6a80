#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that speeds up every check-in at the gate.
struct VipChannelEvent {
    static inline Event<> onOpenVipChannel;
    static inline Event<> onVipChannelClose;
    /// Opens the channel offer's page.
    static inline Event<> showVipChannelPanel;  // TODO(boosts)
};

}  // namespace fm
