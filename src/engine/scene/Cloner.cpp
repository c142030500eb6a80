/*
 * Cloning takes two passes over a tree that is still offstage. The first builds every node and
 * component and notes which copy belongs to which original; the second copies the declared fields
 * with that full map at hand. Only then does the copy join the scene under its parent.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Schema.h"

namespace fm {

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return Cloner::Clone(*this, name_ + "(Clone)", parent);
}

Ref<Node> Cloner::Clone(const Node& original, std::string name, Ref<Node> parent) {
    SceneGraph& scene = SystemOf<SceneGraph>();
    const Ref<Node> copy = &scene.CreateOffstage(std::move(name));
    Cloner cloner;
    cloner.CopyTree(original, *copy);
    cloner.CopyFields();
    // Last, so that the parent may even lie inside the original without the copy copying itself.
    scene.Admit(*copy, parent);
    return copy;
}

void Cloner::CopyTree(const Node& original, Node& copy) {
    copies_[&original] = &copy;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.active_ = original.active_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    for (const auto& component : original.components_) {
        Component& twin = copy.Attach(component->Type());
        // Set directly and not through SetEnabled, which would run hooks before the fields are
        // there.
        twin.enabled_ = component->enabled_;
        copies_[component.get()] = &twin;
        components_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) {
        CopyTree(*child, copy.AddChild(std::make_unique<Node>(Node::Key{}, child->name_)));
    }
}

void Cloner::CopyFields() {
    for (const auto& [original, twin] : components_) {
        for (const auto& field : original->Type().GetSchema().Fields()) field->Copy(*original, *twin, copies_);
    }
    // A loop of its own, so that a hook finds the fields of every twin already copied.
    for (const auto& [original, twin] : components_) twin->OnCloned(*original);
}

}  // namespace fm
