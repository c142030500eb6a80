#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/assets/Element.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"

// How the value of a component's field is read from a template and carried into a clone.

namespace fm {

/// Leads from each object of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// Picks the node itself or one of its components, or gives null if the node will not do.
using TargetPicker = Object* (*)(Node&);

/// What a reference in a template means, seen from `from`. Fails if there is no such thing.
Object& ResolveReference(const Attribute& reference, Node& from, TargetPicker pick);
/// The same for a list, in which "path/*" stands for all children of a node.
std::vector<Object*> ResolveReferences(const Attribute& references, Node& from, TargetPicker pick);
/// The nearest node of that name below `from` that `pick` accepts.
Object* FindNearestBelow(Node& from, std::string_view name, TargetPicker pick);

template <class T>
Object* PickTarget(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        return node.Get<T>().Get();
    }
}

/// How a field of type `V` is read from a template, filled when the template leaves it out, and remapped when its node
/// is copied.
template <class V>
struct FieldValue {
    static void Read(const Attribute& from, Node&, V& value) { ReadValue(from, value); }
    /// Fills a field that the template does not mention, and tells whether it could.
    static bool Default(std::string_view, Node&, V&) { return true; }
    static void Remap(V&, const CloneMap&) {}
};

/// A reference to an object: by path in the template, else the nearest node below of the field's name.
template <class T>
struct FieldValue<Ref<T>> {
    static void Read(const Attribute& from, Node& node, Ref<T>& value) {
        value = static_cast<T*>(&ResolveReference(from, node, PickTarget<T>));
    }
    static bool Default(std::string_view name, Node& node, Ref<T>& value) {
        value = static_cast<T*>(FindNearestBelow(node, name, PickTarget<T>));
        return static_cast<bool>(value);
    }
    static void Remap(Ref<T>& value, const CloneMap& copies) {
        if (const auto copy = copies.find(value.Get()); copy != copies.end()) value = static_cast<T*>(copy->second);
    }
};

/// A list of references: by paths in the template, else the children of the nearest node below of the field's name.
template <class T>
struct FieldValue<List<Ref<T>>> {
    static void Read(const Attribute& from, Node& node, List<Ref<T>>& values) {
        values.clear();
        for (Object* target : ResolveReferences(from, node, PickTarget<T>)) values.push_back(static_cast<T*>(target));
    }
    static bool Default(std::string_view name, Node& node, List<Ref<T>>& values) {
        const auto* parent = static_cast<Node*>(FindNearestBelow(node, name, PickTarget<Node>));
        if (!parent) return false;
        for (const auto& child : parent->ChildList()) {
            if (Object* target = PickTarget<T>(*child)) values.push_back(static_cast<T*>(target));
        }
        return true;
    }
    static void Remap(List<Ref<T>>& values, const CloneMap& copies) {
        for (Ref<T>& value : values) FieldValue<Ref<T>>::Remap(value, copies);
    }
};

/// A method bound by name, whose target follows a copy as a reference does.
template <>
struct FieldValue<Binding> {
    static void Read(const Attribute& from, Node& node, Binding& value);
    static bool Default(std::string_view, Node&, Binding&) { return true; }
    static void Remap(Binding& value, const CloneMap& copies) {
        FieldValue<Ref<Component>>::Remap(value.target, copies);
    }
};

}  // namespace fm
