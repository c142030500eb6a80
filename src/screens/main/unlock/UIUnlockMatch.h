#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace fm {

/// The main screen's popup for something newly won.
class UIUnlockMatch : public Component {
public:
    /// Shows a decoration that has just been built; `onClose` runs when the popup closes.
    void OpenUnlockCommon(int /*row*/, const std::function<void()>& onClose) {  // TODO(unlock)
        if (onClose) onClose();
    }
    /// Presents a manager who has just joined, at `lvPower0` stars; a farm of 0 or more offers a jump to it.
    void OpenManager(int /*managerId*/, const std::function<void()>& onClose, int /*lvPower0*/, int /*workFarmId*/,
                     bool /*guide*/) {  // TODO(unlock)
        if (onClose) onClose();
    }
    void Open(int level, const std::function<void()>& onClose);
    void OpenBox(int index, const std::string& label, const std::function<void()>& onClose);
};

}  // namespace fm
