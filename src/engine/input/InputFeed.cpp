/*
 * Writes the host's reports into the `InputSystem`, whose next `Step` turns them into a frame's
 * input. Positions go through the queues of the contacts, and wheel, key presses and typed text
 * gather in `reported_`. Held keys and the composition change at once. A finger that drives the
 * pointer is reported twice, to its own contact and to the pointer's.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputSystem.h"

namespace fm {
namespace {

InputSystem& State() {
    return SystemOf<InputSystem>();
}

}  // namespace

void InputFeed::PointerDown(Vec2 position) {
    State().pointer_.Press(position);
}

void InputFeed::PointerMove(Vec2 position) {
    State().pointer_.Move(position);
}

void InputFeed::PointerUp(Vec2 position) {
    State().pointer_.Release(position);
}

void InputFeed::TouchDown(std::int64_t finger, Vec2 position) {
    auto& fingers = State().fingers_;
    // Goes by the latest report and not by what the frame shows, since several touches may arrive
    // before the next `Step`.
    const auto isDown = [](const InputSystem::Finger& each) { return each.contact.IsReportedDown(); };
    const auto unused = std::ranges::find_if_not(fingers, isDown);
    // Ignores a finger beyond `kMaxTouches`, and a second press of one that is already down.
    if (unused == fingers.end() || State().FindFinger(finger)) return;

    unused->id = finger;
    // Must come before the press below, or the finger would count itself. If finger 7 lands and
    // then 9, only 7 drives the pointer, and 9 does not take over when 7 lifts.
    unused->drivesPointer = std::ranges::none_of(fingers, isDown);
    unused->contact.Press(position);
    if (unused->drivesPointer) PointerDown(position);
}

void InputFeed::TouchMove(std::int64_t finger, Vec2 position) {
    InputSystem::Finger* found = State().FindFinger(finger);
    if (!found) return;
    found->contact.Move(position);
    if (found->drivesPointer) PointerMove(position);
}

void InputFeed::TouchUp(std::int64_t finger, Vec2 position) {
    InputSystem::Finger* found = State().FindFinger(finger);
    if (!found) return;
    found->contact.Release(position);
    if (found->drivesPointer) PointerUp(position);
}

void InputFeed::Wheel(float notches) {
    // Adds up, because several turns can arrive within one frame.
    State().reported_.wheel += notches;
}

void InputFeed::KeyDown(Key key) {
    InputSystem& state = State();
    const auto bit = static_cast<std::size_t>(key);
    // A repeat of a held key adds a keystroke but no new press, so the test must come before the
    // bit is set.
    if (!state.keysHeld_.test(bit)) state.reported_.keysDown.set(bit);
    state.keysHeld_.set(bit);
    state.reported_.keystrokes.push_back({key, {}});
}

void InputFeed::KeyUp(Key key) {
    // Leaves `keysDown` alone, so that a quick tap is still seen as a press.
    State().keysHeld_.reset(static_cast<std::size_t>(key));
}

void InputFeed::Type(std::string text) {
    State().composition_.clear();
    State().reported_.keystrokes.push_back({Key::None, std::move(text)});
}

void InputFeed::Compose(std::string text) {
    State().composition_ = std::move(text);
}

void InputFeed::Cancel() {
    InputSystem& state = State();
    state.pointer_.Cancel();
    // For a finger that is not down this changes nothing that shows, as its state stays up.
    for (InputSystem::Finger& finger : state.fingers_) finger.contact.Cancel();
    state.keysHeld_.reset();
}

}  // namespace fm
