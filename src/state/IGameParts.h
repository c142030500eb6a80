#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ptr.h"

// Helpers that the files of `IGame` share.

namespace fm {

class UIMainMenuPanel;

namespace igame {

inline constexpr float kSecondsPerMinute = 60;

/// A stored key that ends in a place's number.
inline std::string Key(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

/// Null while there is no main screen.
Ptr<UIMainMenuPanel> MainScreen();

}  // namespace igame
}  // namespace fm
