#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace fm {

class Node;
struct Attribute;
struct Element;

/// A tree of nodes described in an asset, from which any number of copies can be made. It is read at its first use.
class Template {
public:
    Template() = default;

    /// A null template if there is no asset of that path.
    static Template Find(std::string_view path);

    /// Builds a `<node>` element once, under its own name.
    static Ref<Node> Build(const Element& element, Ref<Node> parent = {});

    explicit operator bool() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    /// The last piece of the path.
    std::string_view Name() const;

    /// A new copy, named "...(Clone)". A null template is a fault.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    /// The tree that the copies are made from. It is outside the scene and none of its hooks ever run.
    const Node& Prototype() const;

    bool operator==(const Template&) const = default;

private:
    std::string path_;
};

void ReadValue(const Attribute& from, Template& value);

}  // namespace fm
