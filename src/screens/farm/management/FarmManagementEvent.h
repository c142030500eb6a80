#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The rows of the farm report's finance tab.
enum class FinanceStatusType { PassengerFlow = 0, EnterRate = 1, QueueLength = 2, SupplyRate = 3, ParkOccupancy = 4 };

/// The signals between the world and the farm management pages.
struct FarmManagementEvent {
    /// A figure of the finance tab has changed.
    static inline Event<FinanceStatusType> refreshFinanceUI;
};

}  // namespace fm
