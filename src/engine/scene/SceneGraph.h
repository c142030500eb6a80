#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/Node.h"

namespace fm {

/// Owns the nodes, runs the components' hooks frame by frame, and frees what was destroyed. Only the engine uses it.
class SceneGraph : public System {
public:
    SceneGraph();

    Node& Root() { return *root_; }
    /// A new node outside the scene, where trees are built and prototypes are kept. Nothing there is ever active.
    Node& CreateOffstage(std::string name);
    /// Brings a tree from offstage into the scene, with its local pose.
    void Admit(Node& node, Ref<Node> parent);
    /// Destroys the top nodes that are not kept, and puts the children of the offstage node `scene` in their place.
    void ReplaceScene(Node& scene);

    void Run(Phase phase);
    void AnnounceFocus(bool focused);
    void AnnouncePause(bool paused);
    void AnnounceQuit();
    void DestroyEverything();

private:
    friend class Component;
    friend class Node;

    void OnBeganRunning(Component& component);
    void RunStarts();
    void RunFixedSteps();
    void RunHook(Component::FrameHook hook, void (Component::*method)());
    void CleanUp();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void Bury(Node& node);
    std::vector<Ref<Component>> InOrderOfCreation();

    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> offstage_;
    std::vector<Ref<Component>> waitingToStart_;
    std::vector<Ref<Component>> hooked_[Component::kFrameHookCount];
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    /// Destroyed, but kept in memory until the frame ends, because their own code may still be running.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::uint64_t lastCreationOrder_ = 0;
    float fixedTimeOwed_ = 0;
};

}  // namespace fm
