#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace fm {

/// The points that a vehicle drives through, in order. Empty when the scene has no such road.
using Road = List<Vec3>;

}  // namespace fm
