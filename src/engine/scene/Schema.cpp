/*
 * Finds a component class's declared fields and methods by name, and calls such methods on a
 * node's components.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

namespace fm {

const FieldInfo* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find_if(fields_, [&](const auto& field) { return field->name == name; });
    return found == fields_.end() ? nullptr : found->get();
}

// The result points into a vector, so it holds only while no further method is added to the
// schema.
const MethodInfo* Schema::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods_, name, &MethodInfo::name);
    return found == methods_.end() ? nullptr : &*found;
}

void Schema::AddMethod(std::string_view name, void (Component::*method)()) {
    const auto check = [](const Attribute& argument) {
        if (!argument.value.empty()) argument.Fail("the method takes no argument");
    };
    methods_.push_back({name, check, [method](Component& target, const Attribute&) { (target.*method)(); }});
}

bool CallMethod(Node& node, std::string_view name) {
    // The calls are gathered before the first is made, because a called method may change the
    // node's component list and upset the loop over it.
    std::vector<Binding> calls;
    for (const auto& component : node.ComponentList()) {
        if (const MethodInfo* method = component->Type().GetSchema().FindMethod(name)) {
            calls.push_back({component.get(), method});
        }
    }
    for (const Binding& call : calls) call();
    return !calls.empty();
}

void Binding::operator()() const {
    // The target may have gone since the binding was made; the call then does nothing.
    if (target) method->call(*target, {std::string(method->name), argument});
}

}  // namespace fm
