/*
 * Finds nodes by name, path or tag with one depth-first walk, FindFirst, which tests a node before
 * its children. Path searches try Follow at each node of that walk, and Follow then descends name
 * by name. Collecting searches use the same walk with a test that returns false, so that it runs
 * to the end.
 */
#include "engine/scene/Node.h"

namespace fm {
namespace {

/// Follows a path whose first name is `node`'s own, trying every child of the right name.
Node* Follow(Node& node, std::string_view path, bool includeInactive) {
    if (!includeInactive && !node.IsActive()) return nullptr;
    const std::size_t slash = path.find('/');
    // Without a slash, `substr(0, npos)` is the whole path. "Mesh/Ad" compares "Mesh" here and
    // passes "Ad" on to the children.
    if (node.Name() != path.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return &node;
    for (const auto& child : node.ChildList()) {
        if (Node* found = Follow(*child, path.substr(slash + 1), includeInactive)) return found;
    }
    return nullptr;
}

Node* FindInScene(std::string_view path, bool includeInactive) {
    if (path.empty()) return nullptr;
    Node* found = nullptr;
    // FindFirst would return the node where the path starts, so the node at its end is kept in
    // `found`. The walk itself skips inactive nodes, whatever `includeInactive` says.
    Node::SceneRoot().FindFirst(false, [&](Node& node) { return (found = Follow(node, path, includeInactive)); });
    return found;
}

}  // namespace

Ref<Node> Node::Find(std::string_view path) {
    return FindInScene(path, false);
}

Ref<Node> Node::FindEvenInactive(std::string_view path) {
    return FindInScene(path, true);
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
    // The test of `parent_` keeps the hidden root out of the results.
    return SceneRoot().FindFirst(false, [&](Node& node) { return node.parent_ && node.tag_ == tag; });
}

List<Ref<Node>> Node::FindAllWithTag(std::string_view tag) {
    List<Ref<Node>> all;
    SceneRoot().FindFirst(false, [&](Node& node) {
        if (node.parent_ && node.tag_ == tag) all.emplace_back(&node);
        return false;
    });
    return all;
}

Ref<Node> Node::Child(std::string_view path) const {
    for (const auto& child : children_) {
        if (Node* found = Follow(*child, path, true)) return found;
    }
    return nullptr;
}

Ref<Node> Node::Descendant(std::string_view name) {
    return FindFirst(true, [&](Node& node) { return node.name_ == name; });
}

Node* Node::FindFirst(bool includeInactive, const std::function<bool(Node&)>& matches) {
    if (matches(*this)) return this;
    for (const auto& child : children_) {
        // The own switch is enough here, as the walk has passed through each node between the
        // start and this child. The start itself is not tested.
        if (!includeInactive && !child->active_) continue;
        if (Node* found = child->FindFirst(includeInactive, matches)) return found;
    }
    return nullptr;
}

}  // namespace fm
