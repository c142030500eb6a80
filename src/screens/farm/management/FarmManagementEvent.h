#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The farm management feature's signals.
struct FarmManagementEvent {
    // TODO(management): the requests of the management window.
    /// A farm has been paid for, or its construction has finished.
    static inline Event<int /*gridId*/> onBuyFarmSuccess;
};

}  // namespace fm
