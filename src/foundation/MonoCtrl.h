#pragma once

#include <functional>
#include <utility>

#include "engine/reactive/Timer.h"
#include "foundation/MonoSingleton.h"

namespace fm {

/// Work that waits and then runs, once something has started it on a component.
struct DelayedCall {
    std::function<void()> action;
    float delay = 0;

    /// It stops if the component's node is deactivated or destroyed first.
    Subscription StartOn(Component* owner) const { return Routine::After(owner, delay, action); }
};

/// Runs routines for code that has no component of its own.
class MonoCtrl : public MonoSingleton<MonoCtrl> {
public:
    Subscription SendEvent(const DelayedCall& routine) { return routine.StartOn(this); }
    void Stop_Coroutine(const Subscription& handle) { handle.Cancel(); }
};

}  // namespace fm
