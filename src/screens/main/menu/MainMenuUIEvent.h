#pragma once

#include "engine/reactive/Event.h"

namespace fm {

// TODO(menu)
struct MainMenuUIEvent {
    static inline Event<> showMainMenuUI;
    /// The income per minute may have changed.
    static inline Event<> refreshSaleSpeedUI;  // TODO(menu)
};

}  // namespace fm
