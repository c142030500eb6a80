#include "foundation/SchedulerMgr.h"

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace fm {
namespace {

struct Schedules : System {
    List<std::shared_ptr<Scheduler>> schedules;
    int tagCount = 1000;
};

}  // namespace

int SchedulerMgr::schedule(float interval, SchedulerAction func, int count) {
    Schedules& state = SystemOf<Schedules>();
    if (count != Scheduler::kForever && count < 1) {
        // It would never run out, yet nobody would know to remove it.
        Log::Error("SchedulerMgr: a timer must fire at least once, or for ever; count {} fires it never", count);
        return ++state.tagCount;
    }
    state.schedules.push_back(std::make_shared<Scheduler>(Scheduler{++state.tagCount, 0, interval, count, func}));
    return state.tagCount;
}

std::shared_ptr<Scheduler> SchedulerMgr::getSchedulerByTag(int tag) {
    for (const auto& entry : SystemOf<Schedules>().schedules) {
        if (entry->tag == tag) return entry;
    }
    return nullptr;
}

std::shared_ptr<Scheduler> SchedulerMgr::remove(int index) {
    auto& schedules = SystemOf<Schedules>().schedules;
    if (!schedules.HasIndex(index)) return nullptr;
    std::swap(schedules[index], schedules.back());
    auto removed = std::move(schedules.back());
    schedules.pop_back();
    return removed;
}

std::shared_ptr<Scheduler> SchedulerMgr::removeByTag(int tag) {
    return remove(SystemOf<Schedules>().schedules.IndexOf(getSchedulerByTag(tag)));
}

void SchedulerMgr::removeAll() {
    SystemOf<Schedules>().schedules.clear();
}

void SchedulerMgr::OnUpdate() {
    auto& schedules = SystemOf<Schedules>().schedules;
    for (int i = 0; i < schedules.Count(); ++i) {
        // The callback may remove this entry, so hold on to it until we are done.
        const std::shared_ptr<Scheduler> entry = schedules[i];
        if (!entry->func) {
            // Its owner is gone. The entry moved into its place is stepped in this same pass.
            remove(i--);
            continue;
        }
        entry->tm += Time::Delta();
        if (entry->tm < entry->life) continue;

        entry->func(*entry);
        entry->tm -= entry->life;
        if (entry->count == Scheduler::kForever || --entry->count > 0) continue;
        // Only if the callback has not taken it off already, in which case the entry moved into its place waits for
        // the next frame. The callback may also have removed another entry and so moved this one.
        const int at = schedules.IndexOf(entry);
        if (at < 0) continue;
        remove(at);
        if (at == i) --i;
    }
}

}  // namespace fm
