#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace fm {

class ComponentType;
class Node;
class Schema;

/// A behaviour or a property of a node. The engine calls its hooks and contains any fault in them.
///
/// A component that templates can set declares `static void Describe(Schema&)`, which lists its fields and the
/// methods that can be bound. A clone takes over the declared fields and nothing else.
class Component : public Object {
public:
    /// The node that carries it; set before any hook runs.
    Ref<Node> node;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    /// Leaves its node at the end of the frame.
    void Destroy();
    void DestroyNow();

    const ComponentType& Type() const { return *type_; }
    std::string DebugName() const override;

protected:
    /// Once, when the node is first active in the hierarchy, inside the call that makes it so; enabled or not.
    virtual void OnCreate() {}
    /// Each time it begins to run.
    virtual void OnEnable() {}
    /// Once, before the first frame in which it runs.
    virtual void OnStart() {}

    // While it runs. These three take a component off the frame's lists, so an override does not call them.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnFixedStep();

    /// Each time it stops running, also just before it is destroyed.
    virtual void OnDisable() {}
    /// Only if it was created. References to it and its node still hold.
    virtual void OnDestroy() {}

    // For every component that has been created, running or not.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // For components that keep state derived from their fields or their place. These run on inactive nodes too.
    /// After a template has set the fields of its whole tree, parents first. Clones get `OnCloned` instead.
    virtual void OnLoaded() {}
    /// After the fields of the whole tree have been copied. `original` is of the same class.
    virtual void OnCloned(const Component& /*original*/) {}
    /// After its own node has got another parent, which a new clone also does.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

private:
    friend class Cloner;
    friend class Node;
    friend class Routine;
    friend class SceneGraph;
    friend class TemplateBuilder;
    friend class TimerSystem;

    enum FrameHook { kUpdate, kLateUpdate, kFixedStep, kFrameHookCount };

    /// Runs the hooks that bring it in line with its own switch and its node's.
    void SyncLifecycle();
    void Call(void (Component::*hook)());
    void Finish();

    const ComponentType* type_ = nullptr;
    std::uint64_t creationOrder_ = 0;
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool wantsHook_[kFrameHookCount] = {true, true, true};
    bool listedForHook_[kFrameHookCount] = {};
};

}  // namespace fm
