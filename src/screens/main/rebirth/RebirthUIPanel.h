#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// The world map: every world in order, the current one marked, and the next one for sale.
class RebirthUIPanel : public VoUIPage {
public:
    RebirthUIPanel();

    /// Buys the next world, whose level this is, and moves to it.
    void OnBuyCityBtnClick(int worldId);
};

}  // namespace fm
