/*
 * Translates SDL's events into calls of `InputFeed`, and the game's wish for typed text into SDL's
 * text input. Mouse and finger positions both become fractions of the window from its top left,
 * then pixels from its bottom left. `SyncTextEntry` converts the other way, and remembers the last
 * box so that SDL hears only of changes.
 */
#include "host/window/WindowInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "host/window/Window.h"

namespace fm {
namespace {

// Letters and digits are mapped by their distance from the first, so `Key` must list them in the
// same unbroken order as SDL: `SDLK_c` is two past `SDLK_a` and gives the key two past `Key::A`.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_SPACE: return Key::Space;
        default: return Key::None;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    if (key == Key::None) return;
    (event.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
}

/// A touchpad reports fingers too, but they are not on the screen.
bool IsOnScreen(const SDL_TouchFingerEvent& finger) {
    return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

void WindowInput::Feed(const SDL_Event& event) const {
    // The event is a union, so each of these two helpers may be called only for the event types
    // whose member it reads.
    const auto feedButton = [&](void (*feed)(Vec2)) {
        if (event.button.button == SDL_BUTTON_LEFT) feed(MouseToPixels(event.button.x, event.button.y));
    };
    const auto feedFinger = [&](void (*feed)(std::int64_t, Vec2)) {
        if (IsOnScreen(event.tfinger)) feed(event.tfinger.fingerId, ToPixels({event.tfinger.x, event.tfinger.y}));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return feedButton(InputFeed::PointerDown);
        case SDL_MOUSEBUTTONUP: return feedButton(InputFeed::PointerUp);
        case SDL_MOUSEMOTION: return InputFeed::PointerMove(MouseToPixels(event.motion.x, event.motion.y));
        // The precise value keeps fractions of a step, which smooth wheels and touchpads send.
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return feedFinger(InputFeed::TouchDown);
        case SDL_FINGERMOTION: return feedFinger(InputFeed::TouchMove);
        case SDL_FINGERUP: return feedFinger(InputFeed::TouchUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_TEXTEDITING: return InputFeed::Compose(event.edit.text);
        // The text of an extended event belongs to whoever receives it, so it is freed here, after
        // its last use.
        case SDL_TEXTEDITING_EXT: InputFeed::Compose(event.editExt.text); return SDL_free(event.editExt.text);
        default: return;
    }
}

void WindowInput::SyncTextEntry() {
    const std::optional<Rect> box = Input::TextEntry();
    if (box == textBox_) return;

    if (box) {
        // SDL wants points from the top, while the box is in pixels from the bottom. In a window
        // 1600 pixels and 800 points high the factor is 0.5, and a box whose top is at 400 starts
        // at (1600 - 400) * 0.5 = 600.
        const Vec2 toPoints = window_.PointSize() / window_.PixelSize();
        const glm::ivec2 topLeft(Vec2(box->min.x, window_.PixelSize().y - box->max.y) * toPoints);
        const glm::ivec2 size(box->Size() * toPoints);
        const SDL_Rect place{topLeft.x, topLeft.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
        // A box that only moves gets its new place, but text input, already on, is not started
        // again.
        if (!textBox_) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textBox_ = box;
}

Vec2 WindowInput::ToPixels(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * window_.PixelSize();
}

Vec2 WindowInput::MouseToPixels(int x, int y) const {
    // The half aims at the middle of a point, not its corner: in a window 400 points and 800
    // pixels wide, x = 0 becomes 0.5 / 400 * 800 = 1 pixel.
    return ToPixels((Vec2(x, y) + 0.5f) / window_.PointSize());
}

}  // namespace fm
