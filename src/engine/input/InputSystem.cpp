/*
 * Once a frame, moves the gathered reports on to what `Input` shows, then advances the contacts
 * and builds the touch list anew.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/input/InputFeed.h"

namespace fm {
namespace {

TouchPhase PhaseOf(const Contact& contact) {
    if (contact.WentDown()) return TouchPhase::Began;
    if (contact.WentUp()) return TouchPhase::Ended;
    return contact.Delta() == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace

void InputSystem::Step() {
    // Empties `reported_` as it takes it, so a press or a wheel turn counts for one frame.
    shown_ = std::exchange(reported_, {});
    pointer_.Advance();
    touches_.clear();
    for (Finger& finger : fingers_) {
        Contact& contact = finger.contact;
        contact.Advance();
        // A lifted finger stays listed for one more frame, so that the game can see it as `Ended`.
        if (contact.IsHeld() || contact.WentUp()) {
            touches_.push_back({contact.Position(), contact.Delta(), PhaseOf(contact)});
        }
    }
}

void InputSystem::OnPause(bool paused) {
    if (paused) InputFeed::Cancel();
}

InputSystem::Finger* InputSystem::FindFinger(std::int64_t id) {
    for (Finger& finger : fingers_) {
        // A slot keeps its old id after the release, so the id alone would match a finger that has
        // gone.
        if (finger.contact.IsReportedDown() && finger.id == id) return &finger;
    }
    return nullptr;
}

}  // namespace fm
