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
    using Members = std::vector<std::pair<std::string, Json>>;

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

}  // namespace fm
