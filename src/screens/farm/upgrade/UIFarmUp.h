#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIFarmUp : public Component {
public:
    void UpdateCoinEnough() {}  // TODO(upgrade)
};

}  // namespace fm
