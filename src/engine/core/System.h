#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace fm {

/// The steps of one frame, in the order in which they run.
enum class Phase {
    Loading,     ///< a loaded scene replaces the old one
    Platform,    ///< answers from ads and the store arrive
    Start,       ///< start hooks
    FixedStep,   ///< fixed-step hooks
    Physics,     ///< triggers
    Input,       ///< touches become presses, drags and clicks
    Update,      ///< update hooks
    Timers,      ///< timers and routines
    Tweens,      ///< tweens
    Navigation,  ///< agents walk
    Animation,   ///< clips advance and raise their events
    LateUpdate,  ///< late update hooks
    Particles,   ///< effects age
    Layout,      ///< the UI settles
    Audio,       ///< sources reach the device
    Cleanup,     ///< destroyed objects go
    Storage,     ///< the frame's writes become one transaction
    None,        ///< for a system that only holds state
};

/// One service of the engine. Each exists once for a running engine, is made on first use by `SystemOf`, and is
/// destroyed after the scene, in reverse order of making.
class System : public Object {
public:
    explicit System(Phase phase = Phase::None) : phase_(phase) {}

    Phase GetPhase() const { return phase_; }

    /// Runs once a frame, in the system's phase.
    virtual void Step() {}
    /// Runs after the components have heard of a pause or a resume.
    virtual void OnPause(bool /*paused*/) {}
    /// Runs after the components have heard of the quit.
    virtual void OnQuit() {}

private:
    Phase phase_;
};

/// Hands a system to the running engine, which clears `slot` when it ends.
void InstallSystem(std::unique_ptr<System> system, System*& slot);

template <class T>
T& SystemOf() {
    static System* slot = nullptr;
    if (!slot) InstallSystem(std::make_unique<T>(), slot);
    return static_cast<T&>(*slot);
}

}  // namespace fm
