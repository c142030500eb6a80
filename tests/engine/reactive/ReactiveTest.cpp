/*
 * Checks who is called, how often and in which frame by events, observables and timers. Listeners
 * and timers belong to an owner, and much of what is tested is how they end: by removal, by
 * cancelling or with that owner. Results are gathered in a sum or a string, so a missing or extra
 * call shows at once.
 */
#include "engine/reactive/Observable.h"
#include "engine/reactive/Timer.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using ReactiveTest = EngineTest;

struct Counter : Component {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST_F(ReactiveTest, ListenersAreRemovedByIdentityAndEndWithTheirOwner) {
    Event<int> event;
    Counter kept;
    auto brief = std::make_unique<Counter>();
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event.Add(brief.get(), &Counter::Add);
    event.Remove(&kept, &Counter::Subtract);
    brief.reset();
    event.Raise(1);
    // Counter::Subtract was never added, so removing it changes nothing, and the destroyed owner's
    // listener is gone. The two equal entries of the kept counter give 1 + 1.
    EXPECT_EQ(kept.total, 2);

    // Removes one of the two equal entries, so the next raise adds 10 once.
    event.Remove(&kept, &Counter::Add);
    event.Raise(10);
    EXPECT_EQ(kept.total, 12);
}

TEST_F(ReactiveTest, ARaiseIsReentrantAndSkipsWhatWasRemovedMeanwhile) {
    Event<int> event;
    std::string heard;
    Subscription last;
    event.Add(Owner::WholeRun(), [&](int depth) {
        heard += 'a';
        if (depth > 0) return;
        event.Raise(1);
        last.Cancel();
        event.Add(Owner::WholeRun(), [&](int) { heard += 'x'; });
    });
    last = event.Add(Owner::WholeRun(), [&](int) { heard += 'b'; });
    event.Raise(0);
    // The outer raise notes "a" and the inner one "ab". Back in the outer raise, the second
    // listener is cancelled and the newly added one has to wait for a later raise.
    EXPECT_EQ(heard, "aab");
}

TEST_F(ReactiveTest, AnObservableGivesItsValueThenOnlyChanges) {
    Observable<int> value{5};
    Counter counter;
    value.Subscribe(&counter, &Counter::Add);
    value.Set(5);
    value.Set(7);
    // Subscribing gives 5 at once, setting 5 again gives nothing, and 7 makes 12.
    EXPECT_EQ(counter.total, 12);
}

TEST_F(ReactiveTest, AZeroTimerWaitsForALaterFrameAndAnIntervalDoesNotDrift) {
    int chained = 0;
    // Starts itself again from its own callback. If a zero timer could fire in the same frame,
    // this chain would never end; instead it runs once in each of the 30 frames of a second.
    const std::function<void()> again = [&] { ++chained, Timer::After(Owner::WholeRun(), 0, again); };
    Timer::After(Owner::WholeRun(), 0, again);
    int seconds = 0;
    // Declared before it is assigned, because the callback captures it in order to cancel itself.
    Subscription interval;
    interval = Timer::Every(Owner::WholeRun(), 1, [&] {
        if (++seconds == 100) interval.Cancel();
    });
    EXPECT_EQ(chained, 0);
    RunSeconds(99);
    EXPECT_EQ(chained, 99 * 30);
    EXPECT_EQ(seconds, 99);
    RunSeconds(5);
    EXPECT_EQ(seconds, 100);
}

TEST_F(ReactiveTest, DeactivationStopsOnlyRoutinesAndDestructionStopsAll) {
    const Ref<Counter> owner = Node::Create("owner")->Add<Counter>();
    std::string fired;
    Timer::After(owner, 1, [&] { fired += "timer"; });
    Routine::After(owner.Get(), 1, [&] { fired += "routine"; });
    Timer::After(owner, 3, [&] { fired += "late"; });
    // Off and on again without a frame between them is enough to end the routine, while the timers
    // go on.
    owner->node->SetActive(false);
    owner->node->SetActive(true);
    RunSeconds(2);
    owner->node->Destroy();
    RunSeconds(2);
    EXPECT_EQ(fired, "timer");
}

}  // namespace
}  // namespace fm
