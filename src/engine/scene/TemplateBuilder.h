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
    /// The same, but lets go of each component's body once it has been read, so that a large tree and what is built
    /// from it are not held at once.
    static Node& Build(Element&& element);

private:
    /// A component and every element of its node that speaks of it.
    struct Pending {
        Component* component;
        std::vector<const Element*> elements;
    };

    static Node& Build(const Element& element, bool releaseBodies);
    void BuildNode(const Element& element, Node& node);
    void AddComponent(const Element& element, Node& node, std::size_t firstOfNode);
    static void SetFields(const Pending& pending);

    std::vector<Pending> pending_;
};

}  // namespace fm
