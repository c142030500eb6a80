#pragma once

#include <functional>

#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"

namespace fm {

/// The timeline of a single tween, which changes one thing.
class TweenTrack final : public Timeline {
public:
    /// What a track sets on its target, as bits. It takes over from a track whose bits it covers.
    enum Property : unsigned {
        kNothing = 0,
        kX = 1 << 0,
        kY = 1 << 1,
        kZ = 1 << 2,
        kScaleY = 1 << 3,
        kScaleXZ = 1 << 4,
        kRotation = 1 << 5,
        kAlpha = 1 << 6,
        kHue = 1 << 7,
        kAmount = 1 << 8,
        kPosition = kX | kY | kZ,
        kScale = kScaleY | kScaleXZ,
    };

    /// Takes the eased progress, which may overshoot 0..1.
    using Setter = std::function<void(float)>;
    /// Reads the start value and gives the setter that works from it. Both run only while the target exists.
    using Binder = std::function<Setter()>;

    static Tween Start(Owner target, unsigned property, float seconds, Binder bind);

    /// A track from what `get` gives at its start to `to`.
    template <class Value, class Get, class Set>
    static Tween Towards(Owner target, unsigned property, Value to, float seconds, Get get, Set set) {
        return Start(target, property, seconds,
                     [=] { return [=, from = get()](float progress) { set(Blend(from, to, progress)); }; });
    }

    /// Exact at both ends and for what does not change, and free to overshoot.
    template <class Value>
    static Value Blend(Value from, Value to, float progress) {
        return progress == 1 ? to : from + (to - from) * progress;
    }
    static Quat Blend(Quat from, Quat to, float progress);

    TweenTrack(Owner target, unsigned property, float seconds, Binder bind);

    /// Stops writing if `later` sets all that this one does.
    void GiveWayTo(const TweenTrack& later);

private:
    void Begin() override;
    void Show(float progress) override;
    void Reset() override;

    template <class Callback>
    void KillOnFault(Callback callback);

    unsigned property_;
    Binder bind_;
    Setter set_;
    bool takenOver_ = false;
};

}  // namespace fm
