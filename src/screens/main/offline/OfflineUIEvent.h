#pragma once

#include "engine/reactive/Event.h"

namespace fm {

struct OfflineUIEvent {
    static inline Event<> onBuyOfflineAgentSuccess;  // TODO(offline)
};

}  // namespace fm
