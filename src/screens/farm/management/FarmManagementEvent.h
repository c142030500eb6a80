#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The tabs of the older farm management page.
enum class FarmManagementPanelTab { None = 0, Build = 1, Finance = 2, Ad = 3 };

/// The rows of the farm report's finance tab.
enum class FinanceStatusType { PassengerFlow = 0, EnterRate = 1, QueueLength = 2, SupplyRate = 3, ParkOccupancy = 4 };

/// The signals between the world and the farm management pages. Raising one that nobody listens to does nothing.
struct FarmManagementEvent {
    /// Asks for the older management page on a tab.
    static inline Event<FarmManagementPanelTab> showFarmManagementPanel;
    /// A tab of that page was pressed.
    static inline Event<FarmManagementPanelTab> onBtnTabClick;
    /// That page has hidden or gone.
    static inline Event<> onPanelClose;
    /// Asks to pay for a farm, which then opens at once.
    static inline Event<int /*farmId*/, Vec3 /*targetPos*/> onBuyFarm;
    /// A farm has been paid for, or its construction has finished: the world makes it.
    static inline Event<int /*gridId*/> onBuyFarmSuccess;
    /// A figure of the finance tab has changed.
    static inline Event<FinanceStatusType> refreshFinanceUI;
    /// The campaign tab's buy button, with the campaign's index.
    static inline Event<int> onBuyAdActivity;
    /// One of the campaign tab's four campaigns was chosen.
    static inline Event<int> onSelectAdActivity;
    /// Whether a campaign has started; the main menu shows its mark when not.
    static inline Event<bool> onAdActivityStart;
};

}  // namespace fm
