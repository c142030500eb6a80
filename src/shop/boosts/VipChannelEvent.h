#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that speeds up every check-in at the gate.
struct VipChannelEvent {
    static inline Event<> onOpenVipChannel;
    static inline Event<> onVipChannelClose;
};

}  // namespace fm
