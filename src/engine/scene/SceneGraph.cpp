/*
 * Owns the scene's tree under a hidden root, and a second, inactive tree for nodes that are kept
 * offstage. Run drives the phases of a frame: components that began running wait for OnStart, and
 * after that are listed for the frame hooks they want. Destruction runs the final hooks, expires
 * the objects so that references read null, and moves them to a graveyard that CleanUp empties.
 * Since hooks may change the tree or these lists at any point, loops work on copies, exchanged
 * batches or indices, and look at each Ref again before use.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace fm {
namespace {

template <class Callback>
void Announce(const std::vector<Ref<Component>>& components, Callback callback) {
    for (const Ref<Component>& component : components) {
        if (Component* live = component.Get()) Contain([&] { return live->DebugName(); }, [&] { callback(*live); });
    }
}

}  // namespace

SceneGraph::SceneGraph()
    : root_(std::make_unique<Node>(Node::Key{}, "")), offstage_(std::make_unique<Node>(Node::Key{}, "")) {
    // Set by hand, because SpreadActivation counts a node without a parent as inactive. The
    // offstage root keeps false, so nodes below it stay inactive until they are admitted.
    root_->activeInHierarchy_ = true;
}

Node& SceneGraph::CreateOffstage(std::string name) {
    return offstage_->AddChild(std::make_unique<Node>(Node::Key{}, std::move(name)));
}

// Moves an offstage node into the scene. Its components hear of the new parent before activation
// can run their creation and enable hooks.
void SceneGraph::Admit(Node& node, Ref<Node> parent) {
    (parent ? *parent : *root_).AddChild(node.Detach());
    for (const auto& component : node.components_) component->OnParentChanged(false);
    node.SyncActivation();
}

void SceneGraph::ReplaceScene(Node& scene) {
    // Children() gives a copy of the list, which DestroyNow may shrink. A hook may also destroy a
    // later top node, hence the test for null.
    for (const Ref<Node>& top : root_->Children()) {
        if (top && !top->keptAcrossLoads_) top->DestroyNow();
    }

    // The whole scene stands before the first hook runs, so that any of them can find any node.
    std::vector<Ref<Component>> arrivals;
    for (const Ref<Node>& top : scene.Children()) root_->AddChild(top->Detach()).SpreadActivation(arrivals);
    scene.DestroyNow();
    for (const Ref<Component>& component : arrivals) {
        if (component) component->SyncLifecycle();
    }
}

void SceneGraph::Run(Phase phase) {
    switch (phase) {
        case Phase::Start: RunStarts(); break;
        case Phase::FixedStep: RunFixedSteps(); break;
        case Phase::Update: RunHook(Component::kUpdate, &Component::OnUpdate); break;
        case Phase::LateUpdate: RunHook(Component::kLateUpdate, &Component::OnLateUpdate); break;
        case Phase::Cleanup: CleanUp(); break;
        default: break;
    }
}

// Reached twice by a new component: first to queue it for OnStart, then from RunStarts with
// `started_` set, to list it for its frame hooks. One that has started before and runs again goes
// straight to the lists, where `listedForHook_` prevents a second entry.
void SceneGraph::OnBeganRunning(Component& component) {
    if (!component.started_) {
        waitingToStart_.emplace_back(&component);
        return;
    }
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (!component.wantsHook_[hook] || component.listedForHook_[hook]) continue;
        component.listedForHook_[hook] = true;
        hooked_[hook].emplace_back(&component);
    }
}

void SceneGraph::RunStarts() {
    // OnStart may set further components running, which land in the emptied queue and get their
    // turn in the next round. A component queued twice is caught by `started_`.
    while (!waitingToStart_.empty()) {
        for (const Ref<Component>& component : std::exchange(waitingToStart_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // Must precede OnBeganRunning, which would otherwise queue the component again and
            // keep this loop going forever.
            component->started_ = true;
            OnBeganRunning(*component);
            component->Call(&Component::OnStart);
        }
    }
}

void SceneGraph::RunFixedSteps() {
    // Time left over carries to the next frame: with 2.5 steps owed, two run and half a step
    // remains.
    for (fixedTimeOwed_ += Time::Delta(); fixedTimeOwed_ >= Time::kFixedStep; fixedTimeOwed_ -= Time::kFixedStep) {
        RunHook(Component::kFixedStep, &Component::OnFixedStep);
    }
}

void SceneGraph::RunHook(Component::FrameHook hook, void (Component::*method)()) {
    // Gives new components their OnStart before this hook can reach them.
    RunStarts();
    std::vector<Ref<Component>>& listed = hooked_[hook];
    // The count is fixed beforehand, so components listed during the pass wait for the next one.
    // An index survives the growth of the vector, where an iterator would not.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (component && component->running_) component->Call(method);
    }
    std::erase_if(listed, [hook](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the flag along with the entry lets OnBeganRunning list the component again
        // later.
        component->listedForHook_[hook] = component->running_ && component->wantsHook_[hook];
        return !component->listedForHook_[hook];
    });
}

void SceneGraph::CleanUp() {
    // Final hooks may doom more objects, so both queues are drained until they stay empty.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
            if (node) DestroyNow(*node);
        }
    }
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void SceneGraph::DestroyNow(Node& node) {
    if (node.dying_) return;
    // Set first, so that the sync below counts the node as inactive and a nested call for the same
    // node returns at once.
    node.dying_ = true;
    node.SyncActivation();

    std::vector<Ref<Component>> components;
    node.FindFirst(true, [&](Node& below) {
        for (const auto& component : below.components_) components.emplace_back(component.get());
        return false;
    });
    for (const Ref<Component>& component : components) {
        // A hook may have moved a part of the tree out of harm's way.
        if (component && component->node->IsWithin(node)) component->Finish();
    }

    // A hook may also have destroyed a node above this one, which took it along.
    if (!node.GetHandle().IsAlive()) return;
    Bury(node);
    // Only moved, not freed: a hook of this very node may still be on the call stack.
    graveyard_.push_back(node.Detach());
}

void SceneGraph::Bury(Node& node) {
    node.dying_ = true;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) Bury(*child);
}

// Finishes one component and takes it from its node. The slot is looked up after Finish, whose
// hooks may have changed the list.
void SceneGraph::DestroyNow(Component& component) {
    if (component.dying_) return;
    component.Finish();
    if (!component.node) return;
    auto& siblings = component.node->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    graveyard_.push_back(std::move(*place));
    siblings.erase(place);
}

// Looks up the last child anew in each round, as hooks may add or remove nodes meanwhile. Both
// roots themselves remain.
void SceneGraph::DestroyEverything() {
    while (root_->ChildCount() > 0) DestroyNow(*root_->children_.back());
    while (offstage_->ChildCount() > 0) DestroyNow(*offstage_->children_.back());
    CleanUp();
}

std::vector<Ref<Component>> SceneGraph::InOrderOfCreation() {
    std::vector<Ref<Component>> created = root_->GetAllInChildren<Component>(true);
    // Components whose order is still 0 are left out; those on inactive nodes are otherwise
    // included.
    std::erase_if(created, [](const Ref<Component>& component) { return component->creationOrder_ == 0; });
    std::ranges::sort(created, {}, [](const Ref<Component>& component) { return component->creationOrder_; });
    return created;
}

void SceneGraph::AnnounceFocus(bool focused) {
    Announce(InOrderOfCreation(), [focused](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::AnnouncePause(bool paused) {
    Announce(InOrderOfCreation(), [paused](Component& component) { component.OnPause(paused); });
}

void SceneGraph::AnnounceQuit() {
    std::vector<Ref<Component>> components = InOrderOfCreation();
    // Components created as 1, 2, 3 are told in the order 3, 2, 1.
    std::ranges::reverse(components);
    Announce(components, [](Component& component) { component.OnQuit(); });
}

}  // namespace fm
