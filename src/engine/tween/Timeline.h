#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace fm {

/// What a `Tween` handle leads to: the delay, the passes and the callbacks that single tweens and sequences share.
/// Any callback may kill, finish or restart it, so its memory stays until the end of the tween step.
class Timeline : public Object {
public:
    Timeline(Owner target, float length);

    Owner target;
    Owner owner;
    /// Of one pass.
    double length;
    double delay = 0;
    /// Negative for ever.
    int passes = 1;
    bool yoyo = false;
    bool kept = false;
    bool paused = false;
    /// A sequence plays it, and the system does not.
    bool isMember = false;
    Ease ease = kDefaultEase;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool IsLive() const { return GetHandle().IsAlive() && target && owner; }
    bool IsDone() const { return done_; }
    bool IsUnderWay() const { return started_ && !done_ && IsLive(); }
    bool IsEndless() const { return passes < 0 && length > 0; }
    /// The delay and all passes.
    double TotalLength() const;

    void Advance(double seconds) { PlayTo(time_ + seconds); }
    /// Moves on to `time`, with callbacks.
    void PlayTo(double time);
    /// Shows the values of any time, without callbacks. One that has never started shows nothing.
    void ShowAt(double time);
    /// Shows its start values and gets ready to play again.
    void Rewind();

    virtual void Kill();
    virtual void KillAllOn(const Owner& object);

    std::string DebugName() const override;

protected:
    /// Each time it starts.
    virtual void Begin() {}
    virtual void Show(float progress) = 0;
    /// The same as `Show`, but as a part of playing forwards.
    virtual void Play(float progress) { Show(progress); }
    /// Before it plays forwards again.
    virtual void Reset() = 0;

    /// Changes whenever a callback cuts the present run short.
    int Run() const { return run_; }

private:
    /// A time of the timeline, as a pass and the fraction of it.
    struct Moment {
        std::int64_t pass;
        float fraction;
        bool isEnd;
    };

    Moment MomentAt(double time) const;
    bool RunsBackwards(std::int64_t pass) const { return yoyo && pass % 2 == 1; }
    void PlayPass(std::int64_t pass, float fraction);
    void Complete();
    void Call(const std::function<void()>& callback) const;

    double time_ = 0;
    std::int64_t pass_ = 0;
    int run_ = 0;
    bool toldStart_ = false;
    bool started_ = false;
    bool everStarted_ = false;
    bool done_ = false;
};

}  // namespace fm
