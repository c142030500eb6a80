#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace fm {

/// One attribute of an element, with the place in its file where it was written.
struct Attribute {
    std::string name;
    std::string value;
    SourceLocation where;

    /// Throws an `AssetError` that names the attribute and its place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

// How each type is written in an asset. An overload for a new type, in the type's own header, makes it usable both
// with `Element::Get` and as a component's field.
void ReadValue(const Attribute& from, bool& value);
void ReadValue(const Attribute& from, int& value);
void ReadValue(const Attribute& from, std::int64_t& value);
void ReadValue(const Attribute& from, float& value);
void ReadValue(const Attribute& from, double& value);
void ReadValue(const Attribute& from, std::string& value);
void ReadValue(const Attribute& from, Color& value);
// Vectors are numbers between spaces; a single number stands for all.
void ReadValue(const Attribute& from, Vec2& value);
void ReadValue(const Attribute& from, Vec3& value);
void ReadValue(const Attribute& from, Vec4& value);

/// The place of the attribute's value among `names`, which stand between spaces.
int ReadChoice(const Attribute& from, std::string_view names);

/// An enumeration that counts from 0 is read by the names that a function beside it gives:
/// `constexpr std::string_view NamesOf(Align) { return "left center right"; }`.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Attribute& from, E& value) {
    value = static_cast<E>(ReadChoice(from, NamesOf(E{})));
}

/// The items of a list, which stand between commas.
std::vector<Attribute> ReadItems(const Attribute& from);

template <class T>
void ReadValue(const Attribute& from, List<T>& values) {
    values.clear();
    for (const Attribute& item : ReadItems(from)) {
        T value{};
        ReadValue(item, value);
        values.push_back(std::move(value));
    }
}

/// One element of an asset, after its includes, definitions, repeats and styles have been expanded.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The text between its tags.
    std::string text;
    SourceLocation where;

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Fails if the attribute is missing.
    const Attribute& Require(std::string_view name) const;

    template <class T>
    T Get(std::string_view name, T fallback) const {
        if (const Attribute* attribute = Find(name)) ReadValue(*attribute, fallback);
        return fallback;
    }

    template <class T>
    T Get(std::string_view name) const {
        T value{};
        ReadValue(Require(name), value);
        return value;
    }

    /// Adds the attribute, or replaces the one of its name.
    void Set(Attribute attribute);

    /// Fails on an attribute that is not among `names`, which stand between spaces.
    void Allow(std::string_view names) const;

    /// Throws an `AssetError` that names the element and its place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace fm
