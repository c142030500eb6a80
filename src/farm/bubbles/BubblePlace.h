#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace fm {

class Node;

/// Where a view under the bubble root lies over a point of the world: a local position in its parent's space, with z
/// 0. Null when there is no camera to see the point through.
std::optional<Vec3> BubblePlace(const Node& view, Vec3 worldPoint);

}  // namespace fm
