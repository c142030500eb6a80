#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The signals between the car park, its page and their controllers.
struct ParkingLotUIEvent {
    static inline Event<> showParkingLotPanel;
    /// The number of free places may have changed.
    static inline Event<> refreshParkingLotUI;

    // The page asks for a level.
    static inline Event<> onLvUpBtnClick;
    static inline Event<> onRateLvUpBtnClick;

    // The level has been paid for, and is applied before the raise returns.
    static inline Event<> onLvUpSuccess;
    static inline Event<> onRateLvUpSuccess;
};

}  // namespace fm
