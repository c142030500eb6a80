#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"

namespace fm {

/// What the engine knows of a component class: its name, how to make one, and its fields and methods.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type(
            typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            []([[maybe_unused]] Schema& schema) {
                if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
            });
        return type;
    }

    /// Lets templates use the class under its own name.
    template <class T>
    static void Register() {
        Register(Of<T>());
    }

    static Ptr<const ComponentType> Find(std::string_view name);

    ~ComponentType();

    const std::string& Name() const { return name_; }
    const Schema& GetSchema() const { return *schema_; }
    std::unique_ptr<Component> Make() const { return make_(); }

private:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(const std::type_info& type, Factory make, void (*describe)(Schema&));
    static void Register(const ComponentType& type);

    std::string name_;
    Factory make_;
    std::unique_ptr<Schema> schema_;
};

}  // namespace fm
