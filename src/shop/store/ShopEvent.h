#pragma once

#include "engine/reactive/Event.h"

namespace fm {

struct ShopEvent {
    static inline Event<bool> onHasDoubleGiftBagStateChange;  // TODO(store)
};

}  // namespace fm
