#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The signals of the farm's name.
struct ChangeNameEvent {
    /// Opens the page on which the player types a new name.
    static inline Event<> showInputNamePanel;
};

}  // namespace fm
