#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace fm {

/// The main screen's popup for something newly won.
class UIUnlockMatch : public Component {
public:
    /// Shows a decoration that has just been built; `onClose` runs when the popup closes.
    void OpenUnlockCommon(int /*row*/, const std::function<void()>& onClose) {  // TODO(unlock)
        if (onClose) onClose();
    }
};

}  // namespace fm
