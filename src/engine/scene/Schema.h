#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldValue.h"

namespace fm {

/// One declared field of a component class.
class FieldInfo {
public:
    FieldInfo(std::string_view name, bool optional) : name(name), optional(optional) {}
    virtual ~FieldInfo() = default;

    virtual void Read(const Attribute& from, Component& target) const = 0;
    virtual bool Default(Component& target) const = 0;
    virtual void Copy(const Component& from, Component& to, const CloneMap& copies) const = 0;

    const std::string_view name;
    const bool optional;
};

/// One method that templates and clip events can call by name.
class MethodInfo {
public:
    std::string_view name;
    /// Fails on an argument that the method cannot take.
    void (*check)(const Attribute& argument);
    std::function<void(Component&, const Attribute& argument)> call;
};

/// The fields and bindable methods of a component class, listed once beside the class:
///
///     void Windmill::Describe(Schema& schema) {
///         schema.Field("speed", &Windmill::speed);
///         schema.Field("sails", &Windmill::sails);
///         schema.Method("Stop", &Windmill::Stop);
///     }
///
/// A subclass that adds to its base's list calls the base's `Describe` first.
class Schema {
public:
    /// A `Ref` that the template does not set takes the nearest node below with the field's name, and a list of them
    /// takes that node's children. The template is refused if there is none.
    template <class C, class V>
    void Field(std::string_view name, V C::*member) {
        fields_.push_back(std::make_unique<Member<V>>(name, false, static_cast<V Component::*>(member)));
    }

    /// The same for a reference that may stay null.
    template <class C, class V>
    void OptionalField(std::string_view name, V C::*member) {
        fields_.push_back(std::make_unique<Member<V>>(name, true, static_cast<V Component::*>(member)));
    }

    template <class C>
    void Method(std::string_view name, void (C::*method)()) {
        AddMethod(name, static_cast<void (Component::*)()>(method));
    }

    template <class C, class Arg>
    void Method(std::string_view name, void (C::*method)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        const auto onComponent = static_cast<void (Component::*)(Arg)>(method);
        methods_.push_back({name, [](const Attribute& argument) { Parse<Value>(argument); },
                            [onComponent](Component& target, const Attribute& argument) {
                                (target.*onComponent)(Parse<Value>(argument));
                            }});
    }

    /// Lets the component's element have children of its own, which `read` is given after the fields are set. What it
    /// keeps reaches clones through `OnCloned`.
    template <class C>
    void Body(void (C::*read)(const Element&)) {
        body_ = static_cast<BodyReader>(read);
    }

    using BodyReader = void (Component::*)(const Element&);

    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    BodyReader GetBodyReader() const { return body_; }

private:
    /// A field that is a member of the component, of type `V`.
    template <class V>
    class Member final : public FieldInfo {
    public:
        Member(std::string_view name, bool optional, V Component::*member)
            : FieldInfo(name, optional), member_(member) {}

        void Read(const Attribute& from, Component& target) const override {
            FieldValue<V>::Read(from, *target.node, target.*member_);
        }
        bool Default(Component& target) const override {
            return FieldValue<V>::Default(name, *target.node, target.*member_);
        }
        void Copy(const Component& from, Component& to, const CloneMap& copies) const override {
            to.*member_ = from.*member_;
            FieldValue<V>::Remap(to.*member_, copies);
        }

    private:
        V Component::*member_;
    };

    template <class V>
    static V Parse(const Attribute& argument) {
        V value{};
        ReadValue(argument, value);
        return value;
    }

    void AddMethod(std::string_view name, void (Component::*method)());

    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<MethodInfo> methods_;
    BodyReader body_ = nullptr;
};

/// Calls the method of that name, which takes no argument, on each of the node's components that declares it. Tells
/// whether there was one.
bool CallMethod(Node& node, std::string_view name);

}  // namespace fm
