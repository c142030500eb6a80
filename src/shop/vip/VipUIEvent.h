#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests of the VIP visitor's page.
struct VipUIEvent {
    /// Opens the page of the visitor's reward.
    static inline Event<> showVipUIPanel;  // TODO(vip)
};

}  // namespace fm
