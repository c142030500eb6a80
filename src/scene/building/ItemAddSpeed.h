#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// What the player taps to speed a farm up. It carries the farm's id.
class ItemAddSpeed : public Component {
public:
    int farmId = 0;  // TODO(building): the tap and the speed-up
};

}  // namespace fm
