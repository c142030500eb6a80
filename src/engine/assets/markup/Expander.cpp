/*
 * Expands parsed markup into plain elements. `ExpandChildren` walks the children in order, since
 * declarations change the scope that later ones use, and gives each to `ExpandOne`. That carries
 * out a directive, or evaluates an element with its children and then, if its tag is a definition
 * or an include, expands the result again. What a call does not use up as parameters or slot
 * content is handed down to the elements at the top of that expansion. The depth of calls and the
 * random state are shared by the whole run of one expander.
 */
#include "engine/assets/markup/Expander.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/markup/Expression.h"

namespace fm::markup {
namespace {

using namespace std::string_view_literals;

// Calls and bare files being expanded count together, so a circle through both is also stopped.
constexpr int kDeepestCall = 48;
constexpr int kMostRepeats = 100'000;

// The same path always gives the same seed, so each expansion of an asset starts its random state
// alike. "ab" gives 97 * 131 + 98 = 12805; overflow just wraps, as the type is unsigned.
std::uint64_t SeedOf(std::string_view path) {
    std::uint64_t seed = 0;
    for (const unsigned char c : path) seed = seed * 131 + c;
    return seed;
}

/// How often the expansion of a definition can reach a slot: 0, 1, or 2 for perhaps more than once.
int SlotUses(const Element& element, bool repeated) {
    // The result decides whether slot content may be moved or must be copied. An if and its else
    // that each hold a slot count as 2, though only one is taken, which costs a copy but loses
    // nothing.
    int uses = 0;
    for (const Element& child : element.children) {
        if (child.tag == "slot"sv) {
            uses += repeated ? 2 : 1;
        } else if (child.tag != "define"sv) {
            uses += SlotUses(child, repeated || child.tag == "repeat"sv);
        }
        if (uses > 1) return 2;
    }
    return uses;
}

/// Whether exactly one element of a definition's expansion can take what its call hands over: it holds one element
/// beside its directives, and nothing that could give it another.
bool TakesCallOnce(const Element& definition) {
    int takers = 0;
    for (const Element& child : definition.children) {
        if (child.tag == "let"sv || child.tag == "define"sv || child.tag == "style"sv || child.tag == "import"sv)
            continue;
        if (child.tag == "if"sv || child.tag == "else"sv || child.tag == "repeat"sv || child.tag == "slot"sv)
            return false;
        ++takers;
    }
    return takers == 1;
}

// Takes the attribute out of the element, and leaves the others in their order.
std::optional<Attribute> Extract(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    Attribute attribute = std::move(*found);
    element.attributes.erase(found);
    return attribute;
}

}  // namespace

Expander::Expander(Catalog& catalog, const std::string& path) : catalog_(catalog), random_(SeedOf(path)) {}

Element Expander::ExpandAsset(Source source, const std::string& name) {
    Output out;
    ExpandAsset(source, name, {}, out);
    // The other `ExpandAsset` fails unless exactly one element was added, so `front` is there.
    return std::move(out.front());
}

void Expander::ReadLibrary(Library& library) {
    if (library.source.tag != "library"sv) library.source.Fail("expected a library");
    // Allows `Shelve` to accept assets, which it refuses while this is null.
    library_ = &library;
    Output out;
    ExpandChildren(library.source, library.scope, {}, out);
    // Declarations and assets add nothing to `out`, so whatever is in it is an element that stands
    // loose in the library.
    if (!out.empty()) out.front().Fail("in a library this must stand in a definition or an asset");
}

void Expander::ExpandChildren(const Element& parent, Scope& scope, Handed handed, Output& out) {
    // The result of the if just before, or nothing. Any other element clears it, and so does an
    // else, so a second else in a row fails.
    std::optional<bool> lastTest;
    for (const Element& child : parent.children) {
        if (child.tag != "if"sv && child.tag != "else"sv) {
            lastTest.reset();
            ExpandOne(child, scope, handed, out);
            continue;
        }
        if (child.tag == "else"sv && !lastTest) child.Fail("it must follow an if");
        const bool taken = child.tag == "if"sv ? Holds(child.Require("test"), scope, random_) : !*lastTest;
        lastTest = child.tag == "if"sv ? std::optional(taken) : std::nullopt;
        // The branch uses the scope around it, so a let inside an if is still seen by the siblings
        // after it. `once` is not passed on, because a branch may hold several elements that each
        // need the call's attributes.
        if (taken) ExpandChildren(child, scope, {handed.call}, out);
    }
}

void Expander::ExpandOne(const Element& source, Scope& scope, Handed handed, Output& out) {
    if (Declare(source, scope)) return;
    if (source.tag == "repeat"sv) return ExpandRepeat(source, scope, handed, out);
    if (source.tag == "slot"sv) {
        const Scope* owner = scope.FindSlot();
        if (!owner) return;
        // Content that can be reached only once is moved out. Otherwise it is copied, so that the
        // next slot or round still finds it.
        if (owner->slotOnce) {
            out.insert(out.end(), std::make_move_iterator(owner->slot->begin()),
                       std::make_move_iterator(owner->slot->end()));
        } else {
            out.insert(out.end(), owner->slot->begin(), owner->slot->end());
        }
        return;
    }

    const Scope::Definition definition = scope.FindDefinition(source.tag);
    // Room for what the call hands over, which most elements of a definition's top take.
    Element element = Evaluate(source, scope, handed.call ? handed.call->attributes.size() : 0);
    // A definition with a parameter called "style" wants the text itself, so it is left on the
    // element for `ExpandCall` to take.
    const bool styleIsParameter = definition.source && definition.source->Has("style");
    if (!styleIsParameter) ApplyStyles(element, scope);
    if (!source.children.empty()) {
        // Declarations among the children end with this element.
        Scope inner{.parent = &scope};
        // The children are expanded here, in the caller's scope, before any call is made, so slot
        // content sees the values of the place where it was written. Nothing is handed to them, as
        // only top elements take that.
        ExpandChildren(source, inner, {}, element.children);
    }
    // This comes after the styles and uses `Set`, so the call wins over both the definition and
    // its styles: width="5" on a call replaces a width="1" on the top element. The call's children
    // follow the element's own.
    if (handed.call && handed.once) {
        for (Attribute& attribute : handed.call->attributes) element.Set(std::move(attribute));
        element.children.insert(element.children.end(), std::make_move_iterator(handed.call->children.begin()),
                                std::make_move_iterator(handed.call->children.end()));
    } else if (handed.call) {
        for (const Attribute& attribute : handed.call->attributes) element.Set(attribute);
        element.children.insert(element.children.end(), handed.call->children.begin(), handed.call->children.end());
    }

    // Whatever was handed over is part of `element` by now, so a definition whose top is itself a
    // call passes it on to the next one.
    if (source.tag == "include"sv) return ExpandInclude(std::move(element), out);
    if (definition.source) return ExpandCall(*definition.source, *definition.home, std::move(element), out);
    out.push_back(std::move(element));
}

// Returns false, with nothing changed, if the element is not a declaration and so has to be
// expanded.
bool Expander::Declare(const Element& source, Scope& scope) {
    if (source.tag == "let"sv) {
        for (const Attribute& attribute : source.attributes) {
            // Added one at a time, so a later attribute of the same let can use an earlier one.
            scope.values.emplace_back(attribute.name, Substitute(attribute, scope, random_));
        }
    } else if (source.tag == "define"sv) {
        // The scope keeps a pointer to the source element, so the parsed tree must outlive it.
        if (!scope.definitions.emplace(source.Get<std::string>("name"), &source).second) {
            source.Require("name").Fail("it is defined twice");
        }
    } else if (source.tag == "style"sv) {
        Element style = Evaluate(source, scope);
        const auto name = style.Get<std::string>("name");
        // The style's own name must not end up on the elements that use it.
        Extract(style, "name");
        // A style may itself name earlier styles. Its own attributes win over theirs.
        ApplyStyles(style, scope);
        scope.styles[name] = std::move(style.attributes);
    } else if (source.tag == "import"sv) {
        const auto path = Evaluate(source, scope).Get<std::string>("path");
        scope.imports.push_back(&catalog_.Import(path, source.where).scope);
    } else if (source.tag == "asset"sv) {
        Shelve(source, scope);
    } else {
        return false;
    }
    return true;
}

void Expander::ExpandRepeat(const Element& source, const Scope& scope, Handed handed, Output& out) {
    const Element repeat = Evaluate(source, scope);
    repeat.Allow("count each as index from");
    // Asks the source and not the evaluated element, because `Evaluate` drops a value that becomes
    // empty. An empty list thus gives no rounds, instead of a complaint that "count" is missing.
    const bool overItems = source.Has("each");
    const auto items = repeat.Get<List<std::string>>("each", {});
    // The small addition makes up for rounding: a computed 2.9999999 gives 3, while 2.5 still
    // gives 2. A negative count gives no rounds.
    const int count = overItems ? items.Count() : FloorToInt(repeat.Get<double>("count") + 1e-6);
    if (count > kMostRepeats) repeat.Fail("too many repeats");

    const auto name = repeat.Get<std::string>("as", "i");
    const auto indexName = repeat.Get<std::string>("index", "");
    const int first = repeat.Get("from", 0);
    for (int i = 0; i < count; ++i) {
        // Each round has its own scope, so what it declares does not reach the next one.
        Scope inner{.parent = &scope};
        if (!indexName.empty()) inner.values.emplace_back(indexName, ToText(first + i));
        // With a count of 3 and from="1" the name holds 1, 2 and 3. With "each" it holds the item,
        // and only the index counts.
        inner.values.emplace_back(name, overItems ? items[i] : ToText(first + i));
        ExpandChildren(source, inner, {handed.call}, out);
    }
}

void Expander::ExpandInclude(Element call, Output& out) {
    // A copy, because `Extract` removes the attribute that `Require` refers to. Without its path,
    // the call holds just what is meant for the asset.
    const Attribute path = call.Require("path");
    Extract(call, "path");
    const Source source = catalog_.Find(path.value);
    if (!source.element) path.Fail("there is no such asset");
    ExpandAsset(source, path.value.substr(path.value.rfind('/') + 1), std::move(call), out);
}

void Expander::ExpandAsset(Source source, const std::string& name, Element call, Output& out) {
    const std::size_t before = out.size();
    if (source.element->tag == "asset"sv) {
        // An `<asset>` works like a definition: its attributes are parameters, and the including
        // element is the call.
        ExpandCall(*source.element, *source.scope, std::move(call), out);
    } else {
        if (++depth_ > kDeepestCall) source.element->Fail("it seems to include itself");
        Scope scope{.parent = source.scope};
        // A bare file gets the call on its top element.
        ExpandOne(*source.element, scope, {&call, true}, out);
        --depth_;
    }
    // `out` may already hold earlier siblings, so the growth is checked and not the size.
    if (out.size() != before + 1) source.element->Fail("an asset must give exactly one element");
    Element& top = out.back();
    // An included "Lamps/Desk" that is a node is called "Desk", unless the file or the call gave
    // it a name.
    if (top.tag == "node"sv && !top.Has("name")) top.Set({"name", name, top.where});
}

void Expander::ExpandCall(const Element& definition, const Scope& home, Element call, Output& out) {
    if (++depth_ > kDeepestCall) definition.Fail("it seems to use itself");
    // The parent is the scope where the definition was written, so its body does not see the
    // caller's values.
    Scope scope{.parent = &home};
    scope.values.reserve(definition.attributes.size() + 1);
    // The name is read but stays on the call, so it also reaches the top element. The definition's
    // own "name" is what it is called by, not a parameter, and is skipped below.
    scope.values.emplace_back("name", call.Get<std::string>("name", ""));
    for (const Attribute& parameter : definition.attributes) {
        if (parameter.name == "name"sv) continue;
        std::optional<Attribute> given = Extract(call, parameter.name);
        // A default is worked out in the new scope, so it can use the name and the parameters
        // before it. Given values are removed from the call, and what remains is handed on.
        std::string value = given ? std::move(given->value) : Substitute(parameter, scope, random_);
        scope.values.emplace_back(parameter.name, std::move(value));
    }

    Output slot;
    const int slotUses = call.children.empty() ? 0 : SlotUses(definition, false);
    // If the definition has no slot, the children stay in the call and are added to its top
    // element instead.
    if (slotUses > 0) slot.swap(call.children);
    scope.slot = &slot;
    scope.slotOnce = slotUses == 1;
    ExpandChildren(definition, scope, {&call, TakesCallOnce(definition)}, out);
    --depth_;
}

void Expander::Shelve(const Element& source, const Scope& scope) {
    if (!library_) source.Fail("only a library holds assets");
    // The scopes of the repeats around it end soon, so it keeps their values, outermost first.
    Scope& kept = library_->assetScopes.emplace_back(Scope{.parent = &library_->scope});
    // Each outer scope goes in front, so inner values come last. The walk includes the library's
    // own scope and stops before the prelude. Only values are copied; definitions are found
    // through the parent.
    for (const Scope* outer = &scope; outer && outer != library_->scope.parent; outer = outer->parent) {
        kept.values.insert(kept.values.begin(), outer->values.begin(), outer->values.end());
    }
    // The name is worked out too, so one asset inside a repeat can give several, each with its own
    // kept values.
    const std::string name = Substitute(source.Require("name"), scope, random_);
    if (!library_->assets.emplace(name, Source{&source, &kept}).second) source.Fail("the library has another " + name);
}

Element Expander::Evaluate(const Element& source, const Scope& scope, std::size_t room) {
    Element element{.tag = source.tag, .where = source.where};
    element.attributes.reserve(source.attributes.size() + room);
    for (const Attribute& attribute : source.attributes) {
        std::string value = Substitute(attribute, scope, random_);
        // A value that only becomes empty by substitution counts as not given, so the reader's
        // fallback applies. One written as empty is kept.
        if (value.empty() && !attribute.value.empty()) continue;
        element.attributes.push_back({attribute.name, std::move(value), attribute.where});
    }
    if (!source.text.empty()) element.text = Substitute({"text", source.text, source.where}, scope, random_);
    return element;
}

void Expander::ApplyStyles(Element& element, const Scope& scope) {
    const std::optional<Attribute> names = Extract(element, "style");
    if (!names) return;
    List<std::string> styles = Words(names->value);
    // What is set first stays, and a later style is to win over an earlier one.
    std::ranges::reverse(styles);
    for (const std::string& name : styles) {
        const std::vector<Attribute>* style = scope.FindStyle(name);
        if (!style) names->Fail(fmt::format("there is no style \"{}\"", name));
        for (const Attribute& attribute : *style) {
            // With style="a b", the element's own attributes win, then those of b, then those of
            // a.
            if (!element.Has(attribute.name)) element.attributes.push_back(attribute);
        }
    }
}

}  // namespace fm::markup
