#pragma once

#include <string>

#include "engine/reactive/Event.h"

namespace fm {

/// The signals of the farm's name.
struct ChangeNameEvent {
    /// Opens the page on which the player types a new name.
    static inline Event<> showInputNamePanel;
    /// Asks to give the farm this name; a rename after the first costs gems.
    static inline Event<const std::string&> onChangeFarmName;
    /// The farm has had its first name.
    static inline Event<> onFirstChangeNameOver;
};

}  // namespace fm
