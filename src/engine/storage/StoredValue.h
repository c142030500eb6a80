#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/storage/Json.h"

/// Makes a struct storable. It stands after the fields and names them:
///
///     struct Harvest {
///         int count = 0;
///         List<DateTime> days;
///         FM_RECORD(count, days)
///     };
///
/// The names are the stored form. A field that a stored record lacks keeps its default, so fields can be added.
#define FM_RECORD(...)                                            \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    auto Fields() {                                               \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    auto Fields() const {                                         \
        return std::tie(__VA_ARGS__);                             \
    }

// How each type is stored. `FromJson` tells whether the JSON had the type's shape; if not, `value` may be half filled.

namespace fm {

Json ToJson(bool value);
Json ToJson(int value);
Json ToJson(std::int64_t value);
// What JSON has no number for becomes "Infinity", "-Infinity" or "NaN".
Json ToJson(float value);
Json ToJson(double value);
Json ToJson(std::string_view value);
Json ToJson(const char* value);
/// As its ticks. The text form of a date is read too.
Json ToJson(DateTime value);

bool FromJson(const Json& json, bool& value);
bool FromJson(const Json& json, int& value);
bool FromJson(const Json& json, std::int64_t& value);
bool FromJson(const Json& json, float& value);
bool FromJson(const Json& json, double& value);
bool FromJson(const Json& json, std::string& value);
bool FromJson(const Json& json, DateTime& value);

template <class T>
concept StoredRecord = requires {
    T::kFieldNames;
};

template <StoredRecord T>
Json ToJson(const T& record);
template <StoredRecord T>
bool FromJson(const Json& json, T& record);

template <class T>
concept StoredEnum = std::is_enum_v<T>;

/// An enumeration is stored as its number.
template <StoredEnum E>
Json ToJson(E value) {
    return ToJson(static_cast<int>(value));
}

template <StoredEnum E>
bool FromJson(const Json& json, E& value) {
    int number = 0;
    if (!FromJson(json, number)) return false;
    value = static_cast<E>(number);
    return true;
}

template <class T>
Json ToJson(const List<T>& values) {
    Json::Items items;
    for (const T& value : values) items.push_back(ToJson(value));
    return {std::move(items)};
}

template <class T>
bool FromJson(const Json& json, List<T>& values) {
    const auto* items = json.As<Json::Items>();
    if (!items) return false;
    values.clear();
    for (const Json& item : *items) {
        T value{};
        if (!FromJson(item, value)) return false;
        values.push_back(std::move(value));
    }
    return true;
}

/// A map is an object. Its keys are texts, whole numbers or enumerations.
template <class Key, class Value>
Json ToJson(const OrderedMap<Key, Value>& map) {
    Json::Members members;
    for (const auto& [key, value] : map) {
        if constexpr (std::is_same_v<Key, std::string>) {
            members.emplace_back(key, ToJson(value));
        } else {
            members.emplace_back(ToJson(key).ToString(), ToJson(value));
        }
    }
    return {std::move(members)};
}

template <class Key, class Value>
bool FromJson(const Json& json, OrderedMap<Key, Value>& map) {
    const auto* members = json.As<Json::Members>();
    if (!members) return false;
    map.Clear();
    for (const auto& [name, member] : *members) {
        const Json keyJson = std::is_same_v<Key, std::string> ? Json{name} : Json::Parse(name).value_or(Json{});
        Key key{};
        if (!FromJson(keyJson, key) || !FromJson(member, map[key])) return false;
    }
    return true;
}

/// Takes the first name off a list that stands between commas.
std::string_view TakeFieldName(std::string_view& names);

template <StoredRecord T>
Json ToJson(const T& record) {
    Json::Members members;
    std::string_view names = T::kFieldNames;
    std::apply([&](const auto&... field) { (members.emplace_back(TakeFieldName(names), ToJson(field)), ...); },
               record.Fields());
    return {std::move(members)};
}

template <StoredRecord T>
bool FromJson(const Json& json, T& record) {
    if (!json.As<Json::Members>()) return false;
    std::string_view names = T::kFieldNames;
    const auto read = [&](auto& field) {
        const Json* member = json.Find(TakeFieldName(names));
        return !member || FromJson(*member, field);
    };
    return std::apply([&](auto&... field) { return (read(field) && ...); }, record.Fields());
}

}  // namespace fm
