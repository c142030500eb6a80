#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The main screen's button of the new player's pack.
class UINewPlayerBtn : public Component {
public:
    /// Whether the button may be shown.
    static inline bool IsShow = true;  // TODO(newplayer)
};

}  // namespace fm
