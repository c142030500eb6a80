#pragma once

#include <optional>

#include "engine/core/Math.h"

union SDL_Event;

namespace fm {

class Window;

/// Turns the desktop's mouse, touch and keyboard events into the engine's input.
class WindowInput {
public:
    explicit WindowInput(const Window& window) : window_(window) {}

    /// Ignores events of other kinds.
    void Feed(const SDL_Event& event) const;
    /// Switches typed text and the input method on and off as the game asks. Call it after each frame.
    void SyncTextEntry();

private:
    /// From fractions of the window, counted from its top left corner.
    Vec2 ToPixels(Vec2 fraction) const;
    Vec2 MouseToPixels(int x, int y) const;

    const Window& window_;
    std::optional<Rect> textBox_;
};

}  // namespace fm
