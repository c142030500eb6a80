#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The growth pack's popup on the main screen: bought once, it holds a manager and gems for each farm.
class UIBag : public Component {
public:
    /// Shows the buy button unless the pack is owned.
    void UpdateBtnBuy() {}  // TODO(offers)
};

}  // namespace fm
