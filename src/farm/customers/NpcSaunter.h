#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Marks a figure that only strolls about.
class NpcSaunter : public Component {};

}  // namespace fm
