#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fm {

/// A JSON value, light enough for every file that stores something to include. Objects keep their order.
struct Json {
    using Items = std::vector<Json>;
    struct Member;
    using Members = std::vector<Member>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;

    /// Nothing if the text is not JSON.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line, without spaces.
    std::string ToString() const;

    /// The value if it is a `T`, or else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// The member of that name if this is an object that has one, or else null.
    const Json* Find(std::string_view name) const;

    bool operator==(const Json& other) const;
};

/// A name and its value. Clang cannot make a `std::pair` of a type that holds a vector of that pair.
struct Json::Member {
    Member(std::string_view name, Json value) : first(name), second(std::move(value)) {}
    Member(const std::pair<const std::string, Json>& entry) : Member(entry.first, entry.second) {}

    std::string first;
    Json second;

    bool operator==(const Member&) const = default;
};

}  // namespace fm
