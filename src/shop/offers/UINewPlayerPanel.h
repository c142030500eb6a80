#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The new player's pack on the main screen: gems, coins and a faster gate manager.
class UINewPlayerPanel : public Component {
public:
    /// The shop has granted the pack's purchase.
    void OnBuySuccess() {}  // TODO(newplayer)
};

}  // namespace fm
