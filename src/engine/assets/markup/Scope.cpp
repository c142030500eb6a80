#include "engine/assets/markup/Scope.h"

namespace fm::markup {
namespace {

/// Asks a scope, then what it imports, the later import first.
template <class Ask>
auto SearchWithImports(const Scope& scope, const Ask& ask) -> decltype(ask(scope)) {
    if (auto found = ask(scope)) return found;
    for (auto import = scope.imports.rbegin(); import != scope.imports.rend(); ++import) {
        if (auto found = SearchWithImports(**import, ask)) return found;
    }
    return nullptr;
}

template <class Ask>
auto Search(const Scope* scope, const Ask& ask) -> decltype(ask(*scope)) {
    for (; scope; scope = scope->parent) {
        if (auto found = SearchWithImports(*scope, ask)) return found;
    }
    return nullptr;
}

}  // namespace

const std::string* Scope::FindValue(std::string_view name) const {
    return Search(this, [name](const Scope& scope) -> const std::string* {
        for (auto value = scope.values.rbegin(); value != scope.values.rend(); ++value) {
            if (value->first == name) return &value->second;
        }
        return nullptr;
    });
}

const std::vector<Attribute>* Scope::FindStyle(const std::string& name) const {
    return Search(this, [&](const Scope& scope) {
        const auto found = scope.styles.find(name);
        return found == scope.styles.end() ? nullptr : &found->second;
    });
}

Scope::Definition Scope::FindDefinition(const std::string& name) const {
    const Scope* home = Search(this, [&](const Scope& scope) {
        return !scope.definitions.empty() && scope.definitions.contains(name) ? &scope : nullptr;
    });
    return {home ? home->definitions.at(name) : nullptr, home};
}

const std::vector<Element>* Scope::FindSlot() const {
    return slot || !parent ? slot : parent->FindSlot();
}

}  // namespace fm::markup
