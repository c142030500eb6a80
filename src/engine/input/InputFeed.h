#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace fm {

/// How the host or the driver reports input, between frames. Positions are pixels from the lower left corner.
class InputFeed {
public:
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);

    // `finger` is any number that stays with one touch. The first finger also drives the primary pointer.
    static void TouchDown(std::int64_t finger, Vec2 position);
    static void TouchMove(std::int64_t finger, Vec2 position);
    static void TouchUp(std::int64_t finger, Vec2 position);

    static void Wheel(float notches);

    /// Again for each repeat of a held key.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    /// Finished text, which ends the composition.
    static void Type(std::string text);
    static void Compose(std::string text);

    /// Lets go of everything without a click. A pause does this by itself.
    static void Cancel();
};

}  // namespace fm
