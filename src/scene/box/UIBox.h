#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The lucky wheel's popup.
class UIBox : public Component {
public:
    /// `fromBox`: opened from a treasure box rather than from its own button.
    void Open(bool /*fromBox*/) {}  // TODO(wheel)
};

}  // namespace fm
