/*
 * Brings a component's state in line with its switch and its node, and runs the hooks for each
 * change. SetEnabled and Finish both go through SyncLifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace fm {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLifecycle();
}

void Component::Destroy() {
    SystemOf<SceneGraph>().doomedComponents_.emplace_back(this);
}

void Component::DestroyNow() {
    SystemOf<SceneGraph>().DestroyNow(*this);
}

std::string Component::DebugName() const {
    return (node ? node->Path() : "a destroyed node") + " (" + Object::DebugName() + ")";
}

void Component::OnUpdate() {
    // Reached only when the class has no override, or the override calls it.
    wantsHook_[kUpdate] = false;
}

void Component::OnLateUpdate() {
    wantsHook_[kLateUpdate] = false;
}

void Component::OnFixedStep() {
    wantsHook_[kFixedStep] = false;
}

void Component::SyncLifecycle() {
    const auto isOnActiveNode = [this] { return !dying_ && node && node->IsActiveInHierarchy(); };
    // An order of 0 means not yet created. It is set before the hook, so a nested call cannot
    // create twice.
    if (creationOrder_ == 0 && isOnActiveNode()) {
        creationOrder_ = ++SystemOf<SceneGraph>().lastCreationOrder_;
        Call(&Component::OnCreate);
    }

    // Asked again, since OnCreate may have switched off the component or its node.
    const bool shouldRun = enabled_ && isOnActiveNode();
    if (running_ == shouldRun) return;
    // Changed before the hooks, so a nested call sees the new state and does not repeat them.
    running_ = shouldRun;
    if (running_) SystemOf<SceneGraph>().OnBeganRunning(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    Contain([this] { return DebugName(); }, [&] { (this->*hook)(); });
}

void Component::Finish() {
    if (dying_) return;
    // Makes SyncLifecycle stop a running component, so OnDisable comes before OnDestroy, and keeps
    // it from creating one that never was.
    dying_ = true;
    SyncLifecycle();
    if (creationOrder_ != 0) Call(&Component::OnDestroy);
}

}  // namespace fm
