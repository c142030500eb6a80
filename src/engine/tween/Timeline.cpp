/*
 * Turns a running clock into passes, eased progress and callbacks for single tweens and sequences
 * alike. PlayTo moves forwards and tells the callbacks, while ShowAt and Rewind only set values.
 * Callbacks may re-enter any of these, so Rewind and Complete raise a run counter, and a PlayTo
 * that finds it changed stops at once.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fm {
namespace {

/// Lets 0.3 s end after nine frames of 1/30 s, however both were rounded.
constexpr double kTimeSlack = 1e-4;

}  // namespace

// A negative length becomes 0, and the owner is the target until another is set.
Timeline::Timeline(Owner target, float length) : target(target), owner(target), length(length > 0 ? length : 0) {}

double Timeline::TotalLength() const {
    return IsEndless() ? INFINITY : delay + length * std::max(passes, 1);
}

Timeline::Moment Timeline::MomentAt(double time) const {
    // This test comes before the division: with a length of 0, any time that gets past it lies
    // before the delay and returns below.
    if (time + kTimeSlack >= TotalLength()) return {std::max(passes, 1) - 1, 1, true};
    if (time <= delay) return {0, 0, false};
    // With a delay of 0.5, a length of 2 and three passes, time 3.5 gives 1.5, which is pass 1 at
    // fraction 0.5.
    const double played = (time - delay) / length;
    const double pass = std::floor(played);
    return {static_cast<std::int64_t>(pass), static_cast<float>(played - pass), false};
}

void Timeline::PlayTo(double time) {
    if (done_ || !IsLive()) return;
    time_ = time;
    if (time + kTimeSlack < delay) return;

    const auto cutShort = [this, run = run_] { return run != run_ || !IsLive(); };
    // Runs before Begin, so a start value changed in onStart is the one that gets read.
    if (!std::exchange(toldStart_, true)) Call(onStart);
    if (cutShort()) return;
    if (!started_) {
        Begin();
        started_ = everStarted_ = true;
    }

    const Moment now = MomentAt(time);
    if (now.pass > pass_) {
        // Brings the old pass to its exact end. If one step spans several passes, those in between
        // are skipped.
        PlayPass(pass_, 1);
        if (cutShort()) return;
        pass_ = now.pass;
        if (!RunsBackwards(pass_)) Reset();
    }
    PlayPass(now.pass, now.fraction);
    if (!cutShort()) Call(onUpdate);
    if (!cutShort() && now.isEnd) Complete();
}

void Timeline::PlayPass(std::int64_t pass, float fraction) {
    if (RunsBackwards(pass)) {
        Show(Eased(ease, 1 - fraction));
    } else {
        Play(Eased(ease, fraction));
    }
}

void Timeline::Complete() {
    done_ = true;
    // Tells an outer PlayTo that a callback has finished this timeline from within.
    ++run_;
    Call(onComplete);
    // The callback may have restarted it.
    if (done_ && !kept && !isMember) Kill();
}

void Timeline::ShowAt(double time) {
    // Before its first start a track has read no start value, so there is nothing to show.
    if (!everStarted_ || !IsLive()) return;
    const Moment moment = MomentAt(time);
    Show(Eased(ease, RunsBackwards(moment.pass) ? 1 - moment.fraction : moment.fraction));
}

void Timeline::Rewind() {
    ++run_;
    time_ = 0;
    pass_ = 0;
    toldStart_ = started_ = done_ = false;
    if (!everStarted_ || !IsLive()) return;
    // Must precede Show, since a track that was taken over writes nothing until Reset clears that.
    Reset();
    Show(0);
}

void Timeline::Kill() {
    if (GetHandle().IsAlive()) Expire();
}

void Timeline::KillAllOn(const Owner& object) {
    if (target.GetHandle() == object.GetHandle() || owner.GetHandle() == object.GetHandle()) Kill();
}

std::string Timeline::DebugName() const {
    return target ? "a tween of " + target->DebugName() : "a tween";
}

void Timeline::Call(const std::function<void()>& callback) const {
    // On a copy, because the callback may replace itself.
    if (callback) Contain([this] { return DebugName(); }, std::function<void()>{callback});
}

}  // namespace fm
