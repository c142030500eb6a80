#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace fm {

class Driver;

/// Acts through the real input, and runs the frames that each act takes. Points are the engine's.
class Hands {
public:
    explicit Hands(Driver& driver);

    /// Where to touch a node, or "X,Y" from the top left. Throws a `CommandError` if no touch can reach it.
    Vec2 Aim(std::string_view target) const;
    /// The same, but a point may lie off the screen.
    Vec2 AimAnywhere(std::string_view target) const;

    /// Moves the pointer there without pressing.
    void MoveTo(Vec2 point);
    void Tap(Vec2 point) { Hold(point, 0); }
    /// Presses there, waits that long, and lets go.
    void Hold(Vec2 point, double seconds);
    /// Presses at `from`, moves to `to` over a few frames, and lets go.
    void Drag(Vec2 from, Vec2 to);
    /// Where the pointer last was, or else in the middle of the screen.
    void Wheel(float notches);

    /// Types the text into what has the keyboard, as a player's keyboard would.
    void Type(std::string text);
    /// A letter, a digit, or a name such as "enter".
    void Press(std::string_view keyName);

private:
    Driver& driver_;
};

}  // namespace fm
