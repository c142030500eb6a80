#pragma once

#include "engine/core/Math.h"

namespace fm {

/// The surface that the game is drawn on. Its points are in pixels from the lower left corner.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
};

}  // namespace fm
