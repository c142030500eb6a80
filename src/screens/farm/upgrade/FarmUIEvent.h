#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The farm window's requests and their outcomes. Each success carries the farm id, once the level has been paid for.
struct FarmUIEvent {
    // TODO(upgrade): the requests, and the controller that raises these.
    static inline Event<int /*farmId*/> onPriceLvUpSuccess;
    static inline Event<int /*farmId*/> onWaiterLvUpSuccess;
    static inline Event<int /*farmId*/> onTradeLvUpSuccess;
    static inline Event<int /*farmId*/> onFarmerLvUpSuccess;
    static inline Event<int /*farmId*/> onProductSpeedLvUpSuccess;
    static inline Event<int /*farmId*/> onCustomerVipLvUpSuccess;
    static inline Event<int /*farmId*/> onFarmerVipLvUpSuccess;
    static inline Event<int /*farmId*/> onCropStrengthenLvUpSuccess;
};

}  // namespace fm
