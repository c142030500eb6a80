#pragma once

#include "engine/reactive/Event.h"

namespace fm {

// TODO(menu)
struct MainMenuUIEvent {
    static inline Event<> showMainMenuUI;
};

}  // namespace fm
