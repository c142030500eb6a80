#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class UIFarmUp : public Component {
public:
    void UpdateCoinEnough() {}  // TODO(upgrade)
    static void ShowBuildEffect(Vec3 targetPos, bool showAirEffect);
};

}  // namespace fm
