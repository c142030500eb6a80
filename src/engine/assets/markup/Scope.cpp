/*
 * Finds what a name means at one place in a markup file by asking the nearest scope first, then
 * its imports, then the scope around it. Values and styles are searched for afresh at each call.
 * Definitions take a quicker path, in which a sealed scope keeps the answers in its `homes`. Those
 * are filled in from const lookups without a lock, so scopes that share a library must be searched
 * on one thread at a time.
 */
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

// The imports of an inner scope come before anything its parent holds.
template <class Ask>
auto Search(const Scope* scope, const Ask& ask) -> decltype(ask(*scope)) {
    for (; scope; scope = scope->parent) {
        if (auto found = SearchWithImports(*scope, ask)) return found;
    }
    return nullptr;
}

const Scope* HomeAmongImports(const Scope& scope, const std::string& name);

const Scope* SearchHome(const Scope& scope, const std::string& name) {
    if (!scope.definitions.empty() && scope.definitions.contains(name)) return &scope;
    for (auto import = scope.imports.rbegin(); import != scope.imports.rend(); ++import) {
        if (const Scope* found = HomeAmongImports(**import, name)) return found;
    }
    return nullptr;
}

/// Every element asks for its tag through all that its file imports, so a library remembers the answers.
const Scope* HomeAmongImports(const Scope& scope, const std::string& name) {
    // An unsealed scope may still gain definitions, so its own answer is not kept, though its
    // sealed imports still use theirs.
    if (!scope.sealed) return SearchHome(scope, name);
    if (!scope.homes) scope.homes = std::make_unique<Scope::Homes>();
    std::unordered_map<std::string, const Scope*>& homes = scope.homes->among;
    if (const auto known = homes.find(name); known != homes.end()) return known->second;
    const Scope* found = SearchHome(scope, name);
    // A null is kept too, so a name that is missing here is searched for only once.
    homes.emplace(name, found);
    return found;
}

/// Every element asks for its tag from within some library, and the libraries around it do not change either.
const Scope* HomeAround(const Scope& sealed, const std::string& name) {
    if (!sealed.homes) sealed.homes = std::make_unique<Scope::Homes>();
    std::unordered_map<std::string, const Scope*>& homes = sealed.homes->around;
    if (const auto known = homes.find(name); known != homes.end()) return known->second;
    const Scope* home = nullptr;
    bool allSealed = true;
    for (const Scope* scope = &sealed; scope && !home; scope = scope->parent) {
        allSealed = allSealed && scope->sealed;
        home = HomeAmongImports(*scope, name);
    }
    // The walk stops at the home, so only the scopes up to it count. A name found in the library
    // itself is kept even if an unsealed scope lies around it.
    if (allSealed) homes.emplace(name, home);
    return home;
}

}  // namespace

const std::string* Scope::FindValue(std::string_view name) const {
    return Search(this, [name](const Scope& scope) -> const std::string* {
        // Backwards, so the value added last wins: after x=1 and x=2, x is 2.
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
    const Scope* home = nullptr;
    for (const Scope* scope = this; scope && !home; scope = scope->parent) {
        if (scope->sealed) {
            home = HomeAround(*scope, name);
            // `HomeAround` has already walked the parents, so a null from it is final.
            break;
        }
        home = HomeAmongImports(*scope, name);
    }
    return {home ? home->definitions.at(name) : nullptr, home};
}

const Scope* Scope::FindSlot() const {
    if (slot) return this;
    return parent ? parent->FindSlot() : nullptr;
}

}  // namespace fm::markup
