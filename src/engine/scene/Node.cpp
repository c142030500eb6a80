/*
 * Keeps the tree of nodes together: a parent owns its children through unique_ptr, while raw
 * `parent_` pointers lead back up. Create, SetParent and SetActive end in SyncActivation, which
 * first settles `activeInHierarchy_` down the subtree and then syncs the lifecycle of the
 * components affected. Moves pair Detach with AddChild, so that ownership, `parent_` and the stale
 * mark of the world pose change together. Destruction is handed to SceneGraph, queued or at once.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/SceneGraph.h"

namespace fm {

Node::Node(Key, std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : SceneRoot()).AddChild(std::make_unique<Node>(Key{}, std::move(name)));
    node.layer_ = node.parent_->layer_;
    node.SyncActivation();
    return &node;
}

Node& Node::SceneRoot() {
    return SystemOf<SceneGraph>().Root();
}

std::string Node::Path() const {
    return Parent() ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
    active_ = active;
    SyncActivation();
}

void Node::SyncActivation() {
    std::vector<Ref<Component>> affected;
    SpreadActivation(affected);
    // Hooks start once the flags of the whole subtree have settled. One of them may destroy a
    // component further on in the list, whose Ref then reads null.
    for (const Ref<Component>& component : affected) {
        if (component) component->SyncLifecycle();
    }
}

void Node::SpreadActivation(std::vector<Ref<Component>>& affected) {
    const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    // An unchanged result ends the walk, since children depend on nothing above them but this
    // flag. Switching off a node under an inactive parent thus reaches no component.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) ++component->routineEpoch_;
        affected.emplace_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivation(affected);
}

void Node::Destroy() {
    SystemOf<SceneGraph>().doomedNodes_.emplace_back(this);
}

void Node::DestroyNow() {
    SystemOf<SceneGraph>().DestroyNow(*this);
}

Ref<Node> Node::Parent() const {
    // The scene's root, which has no parent of its own, stays hidden.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
    Node& target = parent ? *parent : SceneRoot();
    if (&target == parent_ || dying_) return;
    if (target.IsWithin(*this)) throw Fault("a node cannot be moved below itself: " + Path());

    // Copied by value, because the move marks the cached world pose stale and a refresh overwrites
    // it.
    const Pose before = World();
    target.AddChild(Detach());
    if (keepWorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        const Vec3 inherited = target.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2. An axis
            // that the new parent scales to 0 keeps its local scale.
            if (inherited[axis] != 0) localScale_[axis] = before.scale[axis] / inherited[axis];
        }
        MarkWorldStale();
    }
    for (const auto& component : components_) component->OnParentChanged(keepWorldPose);
    SyncActivation();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->MarkWorldStale();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Taken out before its slot is erased, as erasing a filled slot would delete the node.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Ref<Node> Node::Child(int index) const {
    return children_[CheckedIndex(index, children_.size())].get();
}

List<Ref<Node>> Node::Children() const {
    List<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from < to) {
        // Of A B C D, moving A to index 2 gives B C A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        // Of A B C D, moving D to index 1 gives A D B C.
        std::rotate(to, from, from + 1);
    }
}

void Node::MoveToLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Ref<Component> Node::Add(const ComponentType& type) {
    // Held by Ref, since a hook may destroy the component before this returns.
    const Ref<Component> component = &Attach(type);
    component->SyncLifecycle();
    return component;
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.Make());
    component.node = this;
    component.type_ = &type;
    return component;
}

}  // namespace fm
