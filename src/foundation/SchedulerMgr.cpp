#include "foundation/SchedulerMgr.h"

#include "engine/core/List.h"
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
        entry->tm += Time::Delta();
        if (entry->tm < entry->life) continue;

        entry->func(*entry);
        entry->tm -= entry->life;
        const bool isSpent = entry->count != Scheduler::kForever && --entry->count == 0;
        if ((isSpent || !entry->func) && removeByTag(entry->tag)) --i;
    }
}

}  // namespace fm
