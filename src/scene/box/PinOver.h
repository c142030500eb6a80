#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class Node;

/// Sets a widget where a point of the world is seen, moved by `offset` in its parent's canvas units. Nothing without a
/// camera.
void PinOver(const Ref<Node>& widget, Vec3 worldPoint, Vec3 offset);

}  // namespace fm
