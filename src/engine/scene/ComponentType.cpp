/*
 * Keeps the registered component types by name, as pointers to the one static object that Of makes
 * for each class.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

auto& TypesByName() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& type, Factory make, void (*describe)(Schema&))
    : name_(TypeName(type)), make_(make), schema_(std::make_unique<Schema>()) {
    describe(*schema_);
}

// Defined here because the header only declares Schema, which the unique_ptr must see whole to
// delete.
ComponentType::~ComponentType() = default;

void ComponentType::Register(const ComponentType& type) {
    // A later type of the same name replaces the earlier.
    TypesByName()[type.name_] = &type;
}

Ptr<const ComponentType> ComponentType::Find(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

}  // namespace fm
