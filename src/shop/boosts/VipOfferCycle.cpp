/*
 * Runs an offer's timers as a chain in which each callback sets up the next step. The derived
 * offer supplies the window, the boost's remaining time and the slots its timers live in. A
 * running boost holds the chain back until its end is noticed.
 */
#include "shop/boosts/VipOfferCycle.h"

#include "engine/reactive/Timer.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
namespace {

constexpr float kTick = 1;

}  // namespace

VipOfferCycle::VipOfferCycle(Shape shape) : shape_(shape) {}

// The boost is polled once a second, so its end is noticed up to about a second late. BoostEnded
// runs before the new cycle is started.
void VipOfferCycle::CreateEffectUpdate() {
    if (BoostLeft() > 0) {
        disposable.Cancel();
        disposable = Timer::Every(this, kTick, [this] {
            if (BoostLeft() > 0) return;
            BoostEnded();
            CreateIntervalUpdate();
            // The watch cancels itself last. With the default slots the new cycle sits in
            // disposable2 and is not touched.
            disposable.Cancel();
        });
        return;
    }
    StartSoon();
}

// With a wait of 50 s and a time-out of 40 s, the window opens 51 s after this call, closes at 91
// s and opens again at 141 s.
void VipOfferCycle::StartSoon() {
    Subscription& check = this->*shape_.startCheck;
    check.Cancel();
    check = Timer::After(this, kTick, [this] {
        if (shape_.closesAtStart) CloseWindow();
        CreateIntervalUpdate();
    });
}

void VipOfferCycle::CreateIntervalUpdate() {
    // Callers need not check the boost themselves: while it runs, this call starts nothing.
    if (BoostLeft() > 0) return;
    Subscription& cycle = this->*shape_.cycle;
    // Cancelling first keeps one cycle per offer, however often this is called.
    cycle.Cancel();
    cycle = Timer::After(this, shape_.interval, [this] {
        if (!OpenWindow()) {
            CreateIntervalUpdate();
            return;
        }
        // The time-out takes over the slot of the wait, so a decline that restarts the cycle also
        // cancels the pending time-out.
        this->*shape_.cycle = Timer::After(this, GameConst::normalVipBtnTimeOutLimit, [this] { CloseAndCycle(); });
    });
}

void VipOfferCycle::CloseAndCycle() {
    CloseWindow();
    CreateIntervalUpdate();
}

void VipOfferCycle::StopTimers() {
    disposable.Cancel();
    disposable2.Cancel();
    disposable3.Cancel();
}

}  // namespace fm
