#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

/// The cycle that the timed VIP offers share: a wait, then the offer's window for its time-out, then a wait again.
/// An offer that brings a timed boost has no cycle while the boost runs, and starts one when the boost ends. Each
/// offer says what its window does and how its boost is counted; the timers and their order live here.
class VipOfferCycle : public Object {
public:
    /// The offer cycle: nothing while the boost runs; otherwise the window opens after the offer's wait, and after
    /// its time-out it closes and the cycle starts over. An offer that may not show now waits once more.
    void CreateIntervalUpdate();

protected:
    /// Where each timer of an offer lives, and how its cycle runs.
    struct Shape {
        /// The wait before the window opens.
        float interval = 0;
        /// The start check hides the offer's button before the first cycle.
        bool closesAtStart = false;
        Subscription VipOfferCycle::*cycle = &VipOfferCycle::disposable2;
        Subscription VipOfferCycle::*startCheck = &VipOfferCycle::disposable3;
    };

    /// The offer's timers run as `shape` says.
    explicit VipOfferCycle(Shape shape);

    /// Watches a running boost to its end, or starts the offer cycle a second from now.
    void CreateEffectUpdate();
    /// Starts the offer cycle a second from now.
    void StartSoon();
    /// The window closes, and a new cycle starts: on the time-out, and when the player turns the offer down.
    void CloseAndCycle();
    /// Stops every timer of the offer.
    void StopTimers();

    /// Seconds of the boost left; 0 or less while none runs, and always for an offer without a boost.
    virtual float BoostLeft() const { return 0; }
    /// The running boost's time is up.
    virtual void BoostEnded() {}
    /// The offer's window opens; false when the offer may not show now, and the cycle waits once more.
    virtual bool OpenWindow() = 0;
    /// The offer's window closes.
    virtual void CloseWindow() = 0;

    /// The timers, by the names that each offer gives them: the channel and the sale keep the effect watch, the
    /// offer cycle and the start check in this order; the train its offer cycle and its start check.
    Subscription disposable, disposable2, disposable3;

private:
    Shape shape_;
};

}  // namespace fm
