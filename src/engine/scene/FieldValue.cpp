/*
 * Turns the text of template attributes into nodes, components and bound methods. References
 * search outwards from the node that holds them, so the nearest match wins, while method bindings
 * look only at a node and its ancestors. A picker decides what a matched node yields, and a null
 * from it lets the search go on.
 */
#include "engine/scene/FieldValue.h"

#include "engine/scene/Schema.h"

namespace fm {
namespace {

/// Searches breadth first below `from` for the start of a path, and picks at its end.
Object* FindPathBelow(Node& from, std::string_view path, TargetPicker pick) {
    std::vector<Node*> queue{&from};
    // By index, as the queue grows inside the loop and may move its storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Ref<Node> match = queue[i]->Child(path);
        if (Object* target = match ? pick(*match) : nullptr) return target;
        for (const auto& child : queue[i]->ChildList()) queue.push_back(child.get());
    }
    return nullptr;
}

Object* Resolve(std::string_view path, Node& from, TargetPicker pick) {
    if (path == ".") return pick(from);
    if (path == "..") return from.Parent() ? pick(*from.Parent()) : nullptr;
    if (path.starts_with("../")) return from.Parent() ? Resolve(path.substr(3), *from.Parent(), pick) : nullptr;
    // Each round searches below the scope, then tries the scope's own name, then climbs. A Title
    // beside the node is thus found before one elsewhere under the grandparent.
    for (Ref<Node> scope = &from; scope; scope = scope->Parent()) {
        if (Object* target = FindPathBelow(*scope, path, pick)) return target;
        if (Object* target = scope->Name() == path ? pick(*scope) : nullptr) return target;
    }
    return nullptr;
}

/// Splits "before<separator>after"; with no separator all of it is "after".
std::string_view TakeUpTo(char separator, std::string_view& text) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view before = text.substr(0, at);
    text.remove_prefix(at + 1);
    return before;
}

Binding FindMethodAbove(Node& from, std::string_view className, std::string_view methodName) {
    for (Ref<Node> node = &from; node; node = node->Parent()) {
        for (const auto& component : node->ComponentList()) {
            // Without a class name, the first component that declares the method is taken.
            if (!className.empty() && component->Type().Name() != className) continue;
            const MethodInfo* method = component->Type().GetSchema().FindMethod(methodName);
            if (method) return {component.get(), method};
        }
    }
    return {};
}

}  // namespace

Object& ResolveReference(const Attribute& reference, Node& from, TargetPicker pick) {
    Object* target = Resolve(reference.value, from, pick);
    // Fail must not return, as the target is used next.
    if (!target) reference.Fail("there is no such node, or it lacks the component");
    return *target;
}

std::vector<Object*> ResolveReferences(const Attribute& references, Node& from, TargetPicker pick) {
    std::vector<Object*> targets;
    for (Attribute& item : ReadItems(references)) {
        if (!item.value.ends_with("/*")) {
            targets.push_back(&ResolveReference(item, from, pick));
            continue;
        }
        item.value.resize(item.value.size() - 2);
        for (const auto& child : static_cast<Node&>(ResolveReference(item, from, PickTarget<Node>)).ChildList()) {
            if (Object* target = pick(*child)) targets.push_back(target);
        }
    }
    return targets;
}

// Unlike ResolveReference it never climbs, does not try the node itself, and returns null when
// nothing matches.
Object* FindNearestBelow(Node& from, std::string_view name, TargetPicker pick) {
    return FindPathBelow(from, name, pick);
}

void FieldValue<Binding>::Read(const Attribute& from, Node& node, Binding& value) {
    std::string_view call = Trim(from.value);
    std::string_view argument;
    // The argument is cut off first, so that a colon or dot in it is not taken for a separator. In
    // "BtnStar(3)" the bracket is at 7 of 10 characters, which leaves 10 - 7 - 2 = 1 for "3".
    if (const std::size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
        argument = call.substr(open + 1, call.size() - open - 2);
        call = call.substr(0, open);
    }
    // "Panel:Menu.Close" gives the path "Panel", the class "Menu" and the method "Close"; the
    // first two may be left out.
    const std::string_view path = TakeUpTo(':', call);
    const std::string_view className = TakeUpTo('.', call);

    auto* start = path.empty() ? &node : static_cast<Node*>(Resolve(path, node, PickTarget<Node>));
    if (!start) from.Fail("there is no such node");
    value = FindMethodAbove(*start, className, call);
    if (!value) from.Fail("no component here or above declares that method");
    value.argument = argument;
    // The argument goes in under the attribute's name and place, so that a fault in it can be
    // reported there while the template is read.
    value.method->check({from.name, value.argument, from.where});
}

}  // namespace fm
