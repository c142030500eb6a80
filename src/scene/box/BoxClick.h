#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// An unbuilt decoration in the scene; a tap on it offers the decorations. `id` is its slot.
class BoxClick : public Component {
public:
    int id = 0;  // TODO(box): set by the decoration slots
};

}  // namespace fm
