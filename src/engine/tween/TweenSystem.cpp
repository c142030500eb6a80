/*
 * Holds the timelines that play by themselves and advances them once per step. Killed and released
 * ones stay in the list until the end of Step, so callbacks can kill or add tweens while it runs.
 * It also tracks which tracks are writing properties, so that a starting one can silence those it
 * covers.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/TweenTrack.h"

namespace fm {

void TweenSystem::Step() {
    const float seconds = Time::Delta();
    // What the callbacks add waits for the next step, so that a chain of tweens of no length cannot hang the frame.
    for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
        // Fetched by index each time, because a callback that adds a tween may reallocate the
        // list.
        Timeline* timeline = timelines_[i].get();
        if (timeline && !timeline->paused) timeline->Advance(seconds);
    }
    std::erase_if(timelines_, [](const auto& timeline) { return !timeline || !timeline->IsLive(); });
}

Ref<Timeline> TweenSystem::Add(std::unique_ptr<Timeline> timeline) {
    return timelines_.emplace_back(std::move(timeline)).get();
}

std::unique_ptr<Timeline> TweenSystem::Release(const Timeline& timeline) {
    const auto found =
        std::find_if(timelines_.rbegin(), timelines_.rend(), [&](const auto& own) { return own.get() == &timeline; });
    // Moving out leaves a null slot, so the positions Step is counting through stay valid.
    return found == timelines_.rend() ? nullptr : std::move(*found);
}

void TweenSystem::TakeOver(TweenTrack& track) {
    // The starting track is not under way yet, so its entry from an earlier run goes too and it is
    // never listed twice.
    std::erase_if(writers_, [](const Ref<TweenTrack>& writer) { return !writer || !writer->IsUnderWay(); });
    for (const Ref<TweenTrack>& writer : writers_) writer->GiveWayTo(track);
    writers_.emplace_back(&track);
}

void TweenSystem::KillAllOn(const Owner& object) {
    for (const auto& timeline : timelines_) {
        if (timeline) timeline->KillAllOn(object);
    }
}

}  // namespace fm
