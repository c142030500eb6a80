#pragma once

#include <memory>

#include "engine/reactive/Delegate.h"
#include "engine/scene/Component.h"

namespace fm {

struct Scheduler;
using SchedulerAction = Delegate<Scheduler&>;

/// One timer of the `SchedulerMgr`. Its callback may change `life` and `count`.
struct Scheduler {
    static constexpr int kForever = -1;

    int tag = 0;
    /// Seconds since it last fired.
    float tm = 0;
    /// Seconds between firings.
    float life = 0;
    /// Firings left.
    int count = kForever;
    SchedulerAction func;
};

/// Timers that are known by a tag. They outlast a world, but run only while the scene holds this component. A timer
/// whose callback's owner is gone is dropped.
class SchedulerMgr : public Component {
public:
    /// Gives the new timer's tag, which is never used again. A `count` other than `kForever` must be at least 1.
    static int schedule(float interval, SchedulerAction func, int count = Scheduler::kForever);
    static int scheduleOnce(float delay, SchedulerAction func) { return schedule(delay, std::move(func), 1); }

    // Each gives the timer, or null if there is none.
    static std::shared_ptr<Scheduler> getSchedulerByTag(int tag);
    /// The last timer takes the freed place.
    static std::shared_ptr<Scheduler> remove(int index);
    static std::shared_ptr<Scheduler> removeByTag(int tag);

    static void removeAll();

protected:
    void OnUpdate() override;
};

}  // namespace fm
