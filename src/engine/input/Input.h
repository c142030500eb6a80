#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace fm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen, as this frame sees it.
struct Touch {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player's hands do in this frame. Positions are pixels from the lower left corner of the screen.
///
/// A press and its release are never seen in the same frame: one that came too soon waits for the next.
class Input {
public:
    static constexpr int kMaxTouches = 2;

    // The primary pointer: the mouse with its first button, or the first finger.
    static Vec2 PointerPosition();
    static bool PointerDown();
    /// From the frame of the press to the one before the release.
    static bool PointerHeld();
    static bool PointerUp();
    /// With `PointerUp`: the press was taken away, and the player did not let go.
    static bool PointerCancelled();

    /// The fingers on the screen, with those that left it in this frame. The mouse is not one.
    static int TouchCount();
    /// A bad index is a fault.
    static Touch GetTouch(int index);

    /// In notches; positive is away from the player.
    static float Wheel();

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    /// In the order of typing.
    static const std::vector<Keystroke>& Keystrokes();
    /// The unfinished text of the input method.
    static const std::string& Composition();

    /// Asks the host for typed text and its keyboard, for a box at that place on the screen.
    static void BeginTextEntry(Rect box);
    static void EndTextEntry();
    static std::optional<Rect> TextEntry();
};

}  // namespace fm
