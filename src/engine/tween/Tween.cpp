/*
 * Forwards each call on a handle to the timeline behind it, if that still lives. Calls that would
 * upset a sequence's timing go through Steerable, which refuses members, while ease, owner and
 * callbacks go through Live and work on members too. Kill needs neither and reaches any timeline
 * that the handle still refers to.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTrack.h"

namespace fm {

Tween Tween::Progress(Owner owner, float seconds, std::function<void(float)> set) {
    // There is no start value to read, so the binder just hands over the setter.
    return TweenTrack::Start(owner, TweenTrack::kNothing, seconds, [set = std::move(set)] { return set; });
}

Tween Tween::Delay(Owner owner, float seconds, Callback onComplete) {
    // With a null owner Start returns an empty handle, and the callback is dropped without being
    // called.
    return TweenTrack::Start(owner, TweenTrack::kNothing, seconds, nullptr).OnComplete(std::move(onComplete));
}

void Tween::KillAll(Owner target) {
    if (target) SystemOf<TweenSystem>().KillAllOn(target);
}

Timeline* Tween::Live() const {
    return timeline_ && timeline_->IsLive() ? timeline_.Get() : nullptr;
}

// A sequence fixes a member's start and its own length when adding it, so later changes to delay
// or passes would no longer fit.
Timeline* Tween::Steerable() const {
    Timeline* timeline = Live();
    return timeline && !timeline->isMember ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (Timeline* timeline = Live()) timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (Timeline* timeline = Steerable()) timeline->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count) const {
    // A count of 0 still plays once, because the timeline counts at least one pass.
    if (Timeline* timeline = Steerable()) timeline->passes = count;
    return *this;
}

Tween Tween::SetYoyo(int count) const {
    // SetYoyo(2) goes out and back once, ending at the start value.
    if (Timeline* timeline = Steerable()) timeline->yoyo = true;
    return SetLoops(count);
}

Tween Tween::SetOwner(Owner owner) const {
    // A null owner ends the tween, as a live timeline needs both target and owner.
    if (Timeline* timeline = Live()) timeline->owner = owner;
    return *this;
}

Tween Tween::KeepWhenDone() const {
    if (Timeline* timeline = Live()) timeline->kept = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (Timeline* timeline = Live()) timeline->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (Timeline* timeline = Live()) timeline->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (Timeline* timeline = Live()) timeline->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (Timeline* timeline = Steerable()) timeline->paused = true;
}

void Tween::Resume() const {
    if (Timeline* timeline = Steerable()) timeline->paused = false;
}

void Tween::Restart() const {
    Timeline* timeline = Steerable();
    if (!timeline) return;
    timeline->paused = false;
    // Called from the tween's own callback, this also stops the step that is under way.
    timeline->Rewind();
}

void Tween::Kill() const {
    if (timeline_) timeline_->Kill();
}

void Tween::Finish() const {
    // A callback may overwrite this handle, so it is not read again.
    Timeline* timeline = Steerable();
    if (!timeline) return;
    // Runs onStart too if the tween was still waiting. One that is complete and kept ignores this
    // call and is only killed.
    if (!timeline->IsEndless()) timeline->PlayTo(timeline->TotalLength());
    timeline->Kill();
}

bool Tween::IsPlaying() const {
    const Timeline* timeline = Live();
    // Looks at the tween's own flags, so a member counts as playing even while its sequence is
    // paused.
    return timeline && !timeline->paused && !timeline->IsDone();
}

Tween::operator bool() const {
    return Live() != nullptr;
}

}  // namespace fm
