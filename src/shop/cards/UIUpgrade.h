#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The page of upgrade cards, a popup of the main screen.
class UIUpgrade : public Component {
public:
    /// Opens the page on a farm's cards.
    void GotoFarm(int /*farmId*/) {}  // TODO(cards)
    void Open() {}                    // TODO(cards)
    void UpdateBack();
};

}  // namespace fm
