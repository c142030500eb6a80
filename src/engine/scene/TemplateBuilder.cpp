/*
 * Builds a tree of offstage nodes from a markup element in three passes: nodes and components are
 * created, then fields and bodies are read, then the `OnLoaded` hooks run. The pending list ties
 * the passes together, holding each component with the elements that describe it, in order of
 * creation. It points into the caller's elements, which must stay in place until the build ends.
 * An exception in any pass destroys the whole tree before it travels on.
 */
#include "engine/scene/TemplateBuilder.h"

#include <fmt/core.h>

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

constexpr int kLayerCount = 32;

int ReadLayer(const Attribute& attribute) {
    if (attribute.value == "UI") return kUiLayer;
    // Text that is no number becomes -1 and fails the same range check as 32 would.
    const int layer = ParseInt(attribute.value).value_or(-1);
    if (layer < 0 || layer >= kLayerCount) attribute.Fail("expected UI or a number from 0 to 31");
    return layer;
}

}  // namespace

Node& TemplateBuilder::Build(const Element& element) {
    return Build(element, false);
}

Node& TemplateBuilder::Build(Element&& element) {
    return Build(element, true);
}

Node& TemplateBuilder::Build(const Element& element, bool releaseBodies) {
    if (element.tag != "node" && element.tag != "scene") element.Fail("expected a node or a scene");
    Node& root = SystemOf<SceneGraph>().CreateOffstage("");
    try {
        TemplateBuilder builder;
        builder.BuildNode(element, root);
        // Fields come second, so that they can refer to any node of the tree.
        for (const Pending& pending : builder.pending_) {
            SetFields(pending);
            // The bodies go only after `SetFields` has read them. Swapping with an empty vector
            // gives the memory back, which `clear` need not do.
            if (!releaseBodies) continue;
            // The tree is the caller's to give away, and nothing else points below a component.
            for (const Element* read : pending.elements)
                std::vector<Element>().swap(const_cast<Element*>(read)->children);
        }
        // A separate pass, so that a hook finds the fields of all the tree's components set, not
        // just its own.
        for (const Pending& pending : builder.pending_) pending.component->OnLoaded();
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

void TemplateBuilder::BuildNode(const Element& element, Node& node) {
    element.Allow("name pos rot scale active tag layer");
    node.name_ = element.Get<std::string>("name", "");
    node.tag_ = element.Get<std::string>("tag", "");
    node.active_ = element.Get("active", true);
    node.localPosition_ = element.Get("pos", Vec3{});
    node.localRotation_ = FromEuler(element.Get("rot", Vec3{}));
    node.localScale_ = element.Get("scale", Vec3{1});
    const Attribute* layer = element.Find("layer");
    // A node without a layer takes its parent's, which is already set because parents are filled
    // in before their children. The root has no exemption: it needs a parent here too.
    node.layer_ = layer ? ReadLayer(*layer) : node.parent_->layer_;

    // Components are added before any child node is built, so during this first loop the entries
    // from `firstOfNode` on belong to this node alone. In a single mixed loop, a child's component
    // could be mistaken for one of this node's.
    const std::size_t firstOfNode = pending_.size();
    for (const Element& child : element.children) {
        if (child.tag != "node") AddComponent(child, node, firstOfNode);
    }
    for (const Element& child : element.children) {
        if (child.tag == "node") BuildNode(child, node.AddChild(std::make_unique<Node>(Node::Key{}, "")));
    }
}

void TemplateBuilder::AddComponent(const Element& element, Node& node, std::size_t firstOfNode) {
    const Ptr<const ComponentType> type = ComponentType::Find(element.tag);
    if (!type) element.Fail("there is no such component or definition");
    // A second element of the same type attaches nothing new; it joins the first one's entry, and
    // `SetFields` reads the two together.
    for (std::size_t i = firstOfNode; i < pending_.size(); ++i) {
        if (&pending_[i].component->Type() != type.Get()) continue;
        pending_[i].elements.push_back(&element);
        return;
    }
    pending_.push_back({&node.Attach(*type), {&element}});
}

void TemplateBuilder::SetFields(const Pending& pending) {
    Component& component = *pending.component;
    const Schema& schema = component.Type().GetSchema();

    // Attributes from all the elements are gathered before any is read, so the check for unset
    // fields sees them as one. Errors about the component as a whole point to its first element.
    Element merged{.tag = component.Type().Name(), .where = pending.elements.front()->where};
    for (const Element* element : pending.elements) {
        for (const Attribute& attribute : element->attributes) merged.Set(attribute);
    }

    for (const Attribute& attribute : merged.attributes) {
        // Matched before the schema, so a class's own field called "enabled" would not be reached
        // from here.
        if (attribute.name == "enabled") {
            ReadValue(attribute, component.enabled_);
        } else if (const FieldInfo* field = schema.FindField(attribute.name)) {
            field->Read(attribute, component);
        } else {
            attribute.Fail(fmt::format("{} has no such field", merged.tag));
        }
    }
    for (const auto& field : schema.Fields()) {
        // `Default` is tried on optional fields as well; being optional only excuses its failure.
        if (merged.Has(field->name) || field->Default(component) || field->optional) continue;
        merged.Fail(
            fmt::format("the reference \"{}\" is not set, and no fitting node below has that name", field->name));
    }

    // Bodies are not merged: a component described by two elements with children has its reader
    // called twice, in element order.
    for (const Element* element : pending.elements) {
        if (element->children.empty()) continue;
        if (!schema.GetBodyReader()) element->children.front().Fail(merged.tag + " takes no children");
        (component.*schema.GetBodyReader())(*element);
    }
}

}  // namespace fm
