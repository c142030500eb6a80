/*
 * Decides which layouts are due and hands them to `LayoutSystem`, which does the arranging. A
 * change marks a layout stale, and the mark stays until the system has run its `Arrange`.
 * `Rebuild` gathers the layouts of one subtree and settles them at once, while `Settle` steps the
 * system over the layouts that enabled themselves.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"

namespace fm {
namespace {

template <class Visit>
void ForEachLayoutOn(const Node& node, Visit visit) {
    for (const auto& component : node.ComponentList()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get())) visit(*layout);
    }
}

void CollectShown(const Node& node, std::vector<Layout*>& layouts) {
    ForEachLayoutOn(node, [&](Layout& layout) {
        // A node is added before its children. The system walks the list backwards and so reaches
        // the children first.
        if (layout.IsEnabled()) layouts.push_back(&layout);
    });
    for (const auto& child : node.ChildList()) {
        if (child->IsActive()) CollectShown(*child, layouts);
    }
}

}  // namespace

void Layout::Rebuild(Node& node) {
    std::vector<Layout*> layouts;
    CollectShown(node, layouts);
    for (Layout* layout : layouts) layout->Invalidate();
    LayoutSystem::Settle(layouts);
}

void Layout::Settle() {
    SystemOf<LayoutSystem>().Step();
}

void Layout::NoteResized(const Node& node) {
    const auto invalidate = [](Layout& layout) { layout.Invalidate(); };
    ForEachLayoutOn(node, invalidate);
    // The parent's layouts place this node by its size, so they are out of date as well.
    if (const Ref<Node> parent = node.Parent()) ForEachLayoutOn(*parent, invalidate);
}

void Layout::Invalidate() {
    stale_ = true;
}

void Layout::FitTo(RectTransform& rect, Fit fit, Vec2 size) {
    if (fit == Fit::Width || fit == Fit::Both) rect.SetWidth(size.x);
    if (fit == Fit::Height || fit == Fit::Both) rect.SetHeight(size.y);
}

void Layout::OnEnable() {
    Invalidate();
    SystemOf<LayoutSystem>().Add(*this);
}

void Layout::OnDisable() {
    SystemOf<LayoutSystem>().Remove(*this);
}

}  // namespace fm
