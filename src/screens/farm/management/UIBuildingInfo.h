#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIBuildingInfo : public Component {
public:
    void UpdateUI() {}  // TODO(management)
    void Open(int page);
};

}  // namespace fm
