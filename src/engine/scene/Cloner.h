#pragma once

#include <utility>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace fm {

/// Copies a tree of nodes with the declared fields of its components.
class Cloner {
public:
    /// The copy gets its name before any of its hooks run.
    static Ref<Node> Clone(const Node& original, std::string name, Ref<Node> parent);

private:
    void CopyTree(const Node& original, Node& copy);
    void CopyFields();

    CloneMap copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace fm
