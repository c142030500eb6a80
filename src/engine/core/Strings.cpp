/*
 * Turns numbers into text and back, and cuts, joins and changes strings. The number formats go
 * through `WithDigits` and the readers through `ParseNumber`, so the rules for zero, infinity and
 * stray characters each stand in one place. `ToExactText` and `ToFixed` use both directions: they
 * write a number, read it back and work with the result. Text is handled byte by byte, with only
 * ASCII characters treated specially.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/core.h>

namespace fm {
namespace {

/// A space, a tab or an end of line. Every value of every asset is trimmed, so this stays clear of the library's
/// searches of a set.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Infinities and NaN get fixed words here, and `ParseNumber` does not read them back. The test for
// zero also catches negative zero, which would otherwise come out as "-0".
std::string WithDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // fails; without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Refuses empty text, a number too big for the type, and leftovers such as the "px" of "12px".
    // The last test is for "inf" and "nan", which `from_chars` accepts for floating-point types.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    return WithDigits(value, 7);
}

std::string ToText(double value) {
    return WithDigits(value, 15);
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(std::int64_t value) {
    return std::to_string(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToExactText(double value) {
    std::string brief = ToText(value);
    // 0.1 comes back from "0.1" unchanged. 0.1 + 0.2 shortens to "0.3", which is another number,
    // so it gets 17 digits: "0.30000000000000004". NaN and the infinities fail to parse and get
    // the same word again.
    return ParseDouble(brief) == value ? brief : WithDigits(value, 17);
}

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    const double scale = std::pow(10.0, decimals);
    // From 1e15 on, 15 digits could no longer hold every whole digit of the scaled value, so such
    // numbers go straight to the formatter. Below it, 1.005 with 2 decimals becomes "100.5",
    // rounds to 101 and ends as "1.01".
    if (std::abs(value) * scale < 1e15) {
        // Going through 15 digits makes 1.005 a half, as it reads, and not the 1.00499... that is stored.
        value = std::round(*ParseDouble(ToText(value * scale))) / scale;
    }
    // Rounding -0.001 to 2 decimals leaves a negative zero; this makes it "0.00" and not "-0.00".
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    // Cuts the front off after each find, so what is left after the last separator is the final
    // piece. "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

List<std::string> Words(std::string_view text) {
    List<std::string> words;
    while (!(text = Trim(text)).empty()) {
        // The trim above leaves a non-space in front, so each word has at least one character and
        // the loop comes to an end.
        words.emplace_back(
            text.substr(0, static_cast<std::size_t>(std::ranges::find_if(text, IsSpace) - text.begin())));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (int i = 0; i < pieces.Count(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop would not end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so replacing "a" by "aa" does not find its own output
    // again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter. It gives null on
    // failure, and the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Looks for the last "::" before any template arguments: "fm::Ref<fm::Object>" becomes
    // "Ref<fm::Object>". Without a '<' the whole name is searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace fm
