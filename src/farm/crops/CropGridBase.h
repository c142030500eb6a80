#pragma once

#include "engine/scene/Component.h"

namespace fm {

class CropGridBase : public Component {
public:
    void PowerHarvest() {}                                                    // TODO(crops)
    void SetProductTimeAndOuput(float /*productTime*/, double /*output*/) {}  // TODO(crops)
};

}  // namespace fm
