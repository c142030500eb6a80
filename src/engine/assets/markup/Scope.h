#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Element.h"

namespace fm::markup {

/// The values, styles and definitions that one place in a file can see.
struct Scope {
    /// A definition as it was written, and the scope that its body sees.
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
    std::vector<Element>* slot = nullptr;
    /// The definition can reach its slot only once, so the children may be moved there rather than copied.
    bool slotOnce = false;
    /// A library's scope, once the library has been read: neither it nor what it imports changes any more.
    bool sealed = false;
    /// In a sealed scope: the scope that defines each name asked for, or null. Most scopes are never sealed, and
    /// there are many of them, so they do without.
    struct Homes {
        /// Among it and what it imports.
        std::unordered_map<std::string, const Scope*> among;
        /// Among it, what it imports and the scopes around it, while all of those are sealed.
        std::unordered_map<std::string, const Scope*> around;
    };
    mutable std::unique_ptr<Homes> homes;

    const std::string* FindValue(std::string_view name) const;
    const std::vector<Attribute>* FindStyle(const std::string& name) const;
    Definition FindDefinition(const std::string& name) const;
    /// The scope of the definition whose slot is seen here, or null.
    const Scope* FindSlot() const;
};

}  // namespace fm::markup
