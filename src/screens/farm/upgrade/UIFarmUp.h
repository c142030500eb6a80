#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIFarmUp : public Component {
public:
    void UpdateCoinEnough() {}  // TODO(upgrade)
    void Open(int farmId, bool showGuideUpgrade);
    void OpenManager(int farmId);
};

}  // namespace fm
