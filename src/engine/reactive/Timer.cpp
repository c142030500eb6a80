/*
 * Runs callbacks once a given game time is reached. The functions that start a Timer or Routine
 * only turn their arguments into one call of Start, which puts an entry into a heap ordered by
 * time. Step takes out what is due, calls it and puts repeating entries back. A timer that is
 * cancelled, stopped or without its owner stays in the heap until it comes due or a sweep drops
 * it.
 */
#include "engine/reactive/Timer.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace fm {

/// Keeps all timers in a heap by their time.
class TimerSystem : public System {
public:
    static constexpr float kOnce = -1;

    TimerSystem() : System(Phase::Timers) {}

    Subscription Start(Owner owner, Component* routineOf, float delay, float period, std::function<void()> callback) {
        if (routineOf && !(routineOf->node && routineOf->node->IsActiveInHierarchy())) return {};
        auto entry = std::make_shared<Entry>();
        entry->owner = owner;
        entry->callback = std::move(callback);
        entry->period = period;
        entry->routineOf = routineOf;
        // StopAll raises the component's number, which ends all entries that hold an older one
        // without a search.
        entry->epoch = routineOf ? routineOf->routineEpoch_ : 0;
        entry->startFrame = Time::Frame();
        Schedule(entry, Time::Elapsed() + (delay > 0 ? delay : 0));
        return Subscription{entry};
    }

    void Step() override {
        const double now = Time::Elapsed();
        // Due slots leave the heap before a callback runs, so a callback may start timers without
        // disturbing this loop.
        for (const Slot& slot : TakeDue(now + kTolerance)) {
            Entry& entry = *slot.entry;
            if (!IsLive(entry)) continue;
            // Started earlier on this same frame, so it goes back with its old time and is due
            // again at the next step.
            if (entry.startFrame == Time::Frame()) {
                Schedule(slot.entry, slot.time);
                continue;
            }
            // Marked before the call, so a one-shot timer already counts as ended inside its own
            // callback.
            entry.cancelled = entry.period == kOnce;
            Contain([&] { return "a timer of " + (entry.owner ? entry.owner->DebugName() : "a destroyed object"); },
                    entry.callback);
            // Counting from the planned time avoids drift: due at 1.0 with a period of 0.25 and
            // run at 1.1, it comes next at 1.25. If that has passed too, now takes its place and
            // missed calls are not made up.
            if (IsLive(entry)) Schedule(slot.entry, std::max(slot.time + entry.period, now));
        }
        if (heap_.size() >= sweepAt_) Sweep();
    }

private:
    /// Thirty frames of a float thirtieth must count as one second.
    static constexpr double kTolerance = 1e-4;
    static constexpr std::size_t kSmallHeap = 256;

    struct Entry : Link {
        std::function<void()> callback;
        float period = kOnce;
        const Component* routineOf = nullptr;
        std::uint32_t epoch = 0;
        std::int64_t startFrame = 0;
    };

    struct Slot {
        double time;
        std::uint64_t order;
        std::shared_ptr<Entry> entry;
    };

    // The standard heap keeps the greatest element in front, so comparing backwards puts the
    // earliest there. Equal times go by order of scheduling.
    static bool IsLater(const Slot& a, const Slot& b) { return std::tie(a.time, a.order) > std::tie(b.time, b.order); }

    // The owner is checked first, because routineOf is a plain pointer that may be read only while
    // the component exists.
    static bool IsLive(const Entry& entry) {
        return entry.IsActive() && (!entry.routineOf || entry.routineOf->routineEpoch_ == entry.epoch);
    }

    void Schedule(std::shared_ptr<Entry> entry, double time) {
        heap_.push_back({time, ++lastOrder_, std::move(entry)});
        std::push_heap(heap_.begin(), heap_.end(), IsLater);
    }

    std::vector<Slot> TakeDue(double time) {
        std::vector<Slot> due;
        while (!heap_.empty() && heap_.front().time <= time) {
            std::pop_heap(heap_.begin(), heap_.end(), IsLater);
            due.push_back(std::move(heap_.back()));
            heap_.pop_back();
        }
        return due;
    }

    /// Drops ended timers whose time is still far off.
    void Sweep() {
        std::erase_if(heap_, [](const Slot& slot) { return !IsLive(*slot.entry); });
        std::make_heap(heap_.begin(), heap_.end(), IsLater);
        // With 300 timers left the next sweep waits for 600, with 100 for 256, so sweeps stay
        // rare.
        sweepAt_ = std::max(kSmallHeap, heap_.size() * 2);
    }

    std::vector<Slot> heap_;
    std::uint64_t lastOrder_ = 0;
    std::size_t sweepAt_ = kSmallHeap;
};

Subscription Timer::After(Owner owner, float seconds, std::function<void()> callback) {
    return SystemOf<TimerSystem>().Start(owner, nullptr, seconds, TimerSystem::kOnce, std::move(callback));
}

Subscription Timer::Every(Owner owner, float period, std::function<void()> callback) {
    return SystemOf<TimerSystem>().Start(owner, nullptr, period, std::max(0.0f, period), std::move(callback));
}

Subscription Timer::EachFrame(Owner owner, std::function<void()> callback) {
    return Every(owner, 0, std::move(callback));
}

Subscription Routine::After(Component* owner, float seconds, std::function<void()> callback) {
    return SystemOf<TimerSystem>().Start(owner, owner, seconds, TimerSystem::kOnce, std::move(callback));
}

Subscription Routine::Every(Component* owner, float firstDelay, float period, std::function<void()> callback) {
    return SystemOf<TimerSystem>().Start(owner, owner, firstDelay, std::max(0.0f, period), std::move(callback));
}

void Routine::StopAll(Component* owner) {
    ++owner->routineEpoch_;
}

}  // namespace fm
