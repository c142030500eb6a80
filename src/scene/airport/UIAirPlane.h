#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIAirPlane : public Component {
public:
    void UpdateItems() {}  // TODO(airport)
    void Open() {}         // TODO(airport)
};

}  // namespace fm
