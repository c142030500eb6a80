/*
 * Plays a single tween by feeding eased progress to a setter. The binder runs at the first start,
 * reads the start value and returns that setter, which restarts then reuse. A track that is taken
 * over keeps its clock and callbacks but stops writing.
 */
#include "engine/tween/TweenTrack.h"

#include <memory>
#include <utility>

#include "engine/tween/TweenSystem.h"

namespace fm {

Tween TweenTrack::Start(Owner target, unsigned property, float seconds, Binder bind) {
    if (!target) return {};
    return Tween{SystemOf<TweenSystem>().Add(std::make_unique<TweenTrack>(target, property, seconds, std::move(bind)))};
}

Quat TweenTrack::Blend(Quat from, Quat to, float progress) {
    return progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress));
}

TweenTrack::TweenTrack(Owner target, unsigned property, float seconds, Binder bind)
    : Timeline(target, seconds), property_(property), bind_(std::move(bind)) {}

void TweenTrack::GiveWayTo(const TweenTrack& later) {
    // A track on kX gives way to one on kPosition, as 1 & ~7 is 0. The reverse leaves 7 & ~1 = 6,
    // so the full move goes on writing.
    const bool covered = (property_ & ~later.property_) == 0;
    if (covered && target == later.target && !IsEndless()) takenOver_ = true;
}

template <class Callback>
void TweenTrack::KillOnFault(Callback callback) {
    bool succeeded = false;
    Contain([this] { return DebugName(); },
            [&] {
                callback();
                succeeded = true;
            });
    // It would fail again on every frame.
    if (!succeeded) Kill();
}

void TweenTrack::Begin() {
    // Emptying the binder keeps a restart from reading a new start value.
    if (bind_) KillOnFault([this] { set_ = std::exchange(bind_, nullptr)(); });
    if (property_ != kNothing) SystemOf<TweenSystem>().TakeOver(*this);
}

void TweenTrack::Show(float progress) {
    if (set_ && !takenOver_ && IsLive()) KillOnFault([&] { set_(progress); });
}

void TweenTrack::Reset() {
    // Between loops the track is still under way and stays silenced; only a rewind lets it write
    // again.
    if (!IsUnderWay()) takenOver_ = false;
}

}  // namespace fm
