#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The rows of the farm report's finance tab.
enum class FinanceStatusType { PassengerFlow = 0, EnterRate = 1, QueueLength = 2, SupplyRate = 3, ParkOccupancy = 4 };

/// The signals between the world and the farm management pages.
struct FarmManagementEvent {
    // TODO(management): the requests of the management window.
    /// A farm has been paid for, or its construction has finished.
    static inline Event<int /*gridId*/> onBuyFarmSuccess;
    /// A figure of the finance tab has changed.
    static inline Event<FinanceStatusType> refreshFinanceUI;
    static inline Event<bool> onAdActivityStart;
};

}  // namespace fm
