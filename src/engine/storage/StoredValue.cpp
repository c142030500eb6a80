/*
 * Converts single values to and from `Json`; the templates in the header build lists, maps and
 * records from these overloads. Reading checks the stored type and reports a mismatch by its
 * result, without throwing. Numbers are strict towards whole types and lenient towards real ones.
 */
#include "engine/storage/StoredValue.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace fm {
namespace {

// For types that `Json` holds directly. There is no conversion, and `value` is untouched on a
// mismatch.
template <class T>
bool Take(const Json& json, T& value) {
    const T* stored = json.As<T>();
    if (stored) value = *stored;
    return stored != nullptr;
}

std::optional<double> NonFinite(std::string_view name) {
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace

Json ToJson(bool value) {
    return {value};
}

Json ToJson(int value) {
    return {std::int64_t{value}};
}

Json ToJson(std::int64_t value) {
    return {value};
}

Json ToJson(float value) {
    // By way of its shortest digits, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    const double shortest = ParseDouble(fmt::format("{}", value)).value_or(value);
    // The short form counts only if it gives back the very same float. NaN equals nothing, so it
    // takes the second branch, and the overload for doubles turns it into its name.
    return ToJson(static_cast<float>(shortest) == value ? shortest : double{value});
}

Json ToJson(double value) {
    if (std::isnan(value)) return ToJson("NaN");
    if (std::isinf(value)) return ToJson(value > 0 ? "Infinity" : "-Infinity");
    return {value};
}

Json ToJson(std::string_view value) {
    return {std::string(value)};
}

// Without this overload a literal such as "NaN" would go to the one for `bool`, since a pointer
// converts to `bool` more readily than to a `string_view`.
Json ToJson(const char* value) {
    return {std::string(value)};
}

Json ToJson(DateTime value) {
    return {value.ticks};
}

bool FromJson(const Json& json, bool& value) {
    return Take(json, value);
}

bool FromJson(const Json& json, int& value) {
    std::int64_t wide = 0;
    // 3000000000 fits the stored type but not a 32-bit `int`, and is refused rather than wrapped.
    if (!Take(json, wide) || !std::in_range<int>(wide)) return false;
    value = static_cast<int>(wide);
    return true;
}

bool FromJson(const Json& json, std::int64_t& value) {
    return Take(json, value);
}

bool FromJson(const Json& json, float& value) {
    double wide = 0;
    if (!FromJson(json, wide)) return false;
    value = static_cast<float>(wide);
    // 1e300 is finite as a double but too large for a float, so it is refused; a stored "Infinity"
    // is infinite on both sides and passes.
    return std::isfinite(value) == std::isfinite(wide);
}

bool FromJson(const Json& json, double& value) {
    std::optional<double> number;
    if (const auto* real = json.As<double>()) number = *real;
    // A double such as 2.0 may be stored as the whole number 2, for instance by `PutJson`, and is
    // still read.
    if (const auto* whole = json.As<std::int64_t>()) number = static_cast<double>(*whole);
    if (const auto* name = json.As<std::string>()) number = NonFinite(*name);
    value = number.value_or(value);
    return number.has_value();
}

bool FromJson(const Json& json, std::string& value) {
    return Take(json, value);
}

bool FromJson(const Json& json, DateTime& value) {
    std::optional<DateTime> date;
    // Ticks and text are alternatives: the JSON holds one type, so at most one of these lines sets
    // the date.
    if (const auto* ticks = json.As<std::int64_t>()) date = DateTime::FromTicks(*ticks);
    if (const auto* text = json.As<std::string>()) date = DateTime::Parse(*text);
    value = date.value_or(value);
    return date.has_value();
}

std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "count, days" the first call takes "count" and its comma and leaves " days". The second
    // finds no comma and takes the rest; `min` then keeps the cut of 6 within the 5 characters
    // left. Callers must go through the fields in the order of the names.
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return Trim(name);
}

}  // namespace fm
