/*
 * Answers the game's questions from the one `InputSystem`. Pointer, touches, wheel and key presses
 * come from what its `Step` put on show for this frame, while held keys and the composition are
 * read as `InputFeed` last left them. Text entry is state that the game sets here and the host can
 * read back.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace fm {
namespace {

InputSystem& State() {
    return SystemOf<InputSystem>();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().pointer_.Position();
}

bool Input::PointerDown() {
    return State().pointer_.WentDown();
}

bool Input::PointerHeld() {
    return State().pointer_.IsHeld();
}

bool Input::PointerUp() {
    return State().pointer_.WentUp();
}

bool Input::PointerCancelled() {
    return State().pointer_.WasCancelled();
}

int Input::TouchCount() {
    return State().touches_.Count();
}

Touch Input::GetTouch(int index) {
    return State().touches_[index];
}

float Input::Wheel() {
    return State().shown_.wheel;
}

bool Input::KeyDown(Key key) {
    return State().shown_.keysDown.test(static_cast<std::size_t>(key));
}

bool Input::KeyHeld(Key key) {
    // A key tapped between two frames is already gone from `keysHeld_`; counting `KeyDown` makes
    // it held for the frame that shows its press.
    return KeyDown(key) || State().keysHeld_.test(static_cast<std::size_t>(key));
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return State().shown_.keystrokes;
}

const std::string& Input::Composition() {
    return State().composition_;
}

void Input::BeginTextEntry(Rect box) {
    State().textEntry_ = box;
}

void Input::EndTextEntry() {
    State().textEntry_.reset();
    // Unfinished text goes with the box, or the next text entry would start with it.
    State().composition_.clear();
}

std::optional<Rect> Input::TextEntry() {
    return State().textEntry_;
}

}  // namespace fm
