#pragma once

#include <functional>

#include "engine/reactive/Subscription.h"

namespace fm {

class Component;

/// Runs something later, in game time. It never fires inside the call or on the frame of the call, goes on while its
/// owner is inactive, and ends when its owner is destroyed. Timers due on one frame fire in the order of their times.
class Timer {
public:
    static Subscription After(Owner owner, float seconds, std::function<void()> callback);
    /// First fires one period from now, and at most once a frame.
    static Subscription Every(Owner owner, float period, std::function<void()> callback);
    static Subscription EachFrame(Owner owner, std::function<void()> callback);
};

/// A timer of a component that also stops when the component's node is deactivated or goes back to its pool. One
/// started on an inactive node never runs.
class Routine {
public:
    static Subscription After(Component* owner, float seconds, std::function<void()> callback);
    /// With a `firstDelay` of 0 the first call comes on the next frame.
    static Subscription Every(Component* owner, float firstDelay, float period, std::function<void()> callback);
    static void StopAll(Component* owner);
};

}  // namespace fm
