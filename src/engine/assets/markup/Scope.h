#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Element.h"

namespace fm::markup {

/// The values, styles and definitions that one place in a file can see.
struct Scope {
    struct Definition {
        const Element* source = nullptr;
        /// The scope in which it was written.
        const Scope* home = nullptr;
    };

    const Scope* parent = nullptr;
    std::vector<const Scope*> imports;
    std::vector<std::pair<std::string, std::string>> values;
    std::unordered_map<std::string, std::vector<Attribute>> styles;
    std::unordered_map<std::string, const Element*> definitions;
    /// Inside a definition: the children of its call.
    const std::vector<Element>* slot = nullptr;

    const std::string* FindValue(std::string_view name) const;
    const std::vector<Attribute>* FindStyle(const std::string& name) const;
    Definition FindDefinition(const std::string& name) const;
    const std::vector<Element>* FindSlot() const;
};

}  // namespace fm::markup
