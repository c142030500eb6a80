/*
 * Queues reports as they come and plays them back frame by frame.
 */
#include "engine/input/Contact.h"

namespace fm {

void Contact::Press(Vec2 at) {
    Report({at, true});
}

void Contact::Move(Vec2 at) {
    // A move keeps the last reported state, so hovering stays up and dragging stays down.
    Report({at, reported_.down});
}

void Contact::Release(Vec2 at) {
    Report({at, false});
}

void Contact::Cancel() {
    Report({reported_.position, false, true});
}

void Contact::Report(Sample sample) {
    reported_ = sample;
    queue_.push_back(sample);
}

void Contact::Advance() {
    previous_ = shown_;
    // Takes moves in one go but stops at a change of `down`. A press and release queued together
    // thus show in two successive frames.
    while (!queue_.empty() && shown_.down == previous_.down) {
        shown_ = queue_.front();
        queue_.pop_front();
    }
}

}  // namespace fm
