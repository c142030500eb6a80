#pragma once

#include <vector>

#include "engine/assets/Element.h"

namespace fm {

class Component;
class Node;

/// Turns a `<node>` or `<scene>` element into a tree of nodes outside the scene.
class TemplateBuilder {
public:
    /// Throws an `AssetError`, and leaves nothing behind, if the element is broken.
    static Node& Build(const Element& element);

private:
    /// A component and every element of its node that speaks of it.
    struct Pending {
        Component* component;
        std::vector<const Element*> elements;
    };

    void BuildNode(const Element& element, Node& node);
    void AddComponent(const Element& element, Node& node, std::size_t firstOfNode);
    static void SetFields(const Pending& pending);

    std::vector<Pending> pending_;
};

}  // namespace fm
