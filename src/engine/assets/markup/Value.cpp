/*
 * Holds the result of an expression as a number or as text, and runs the functions that
 * expressions can call. A number stays a double until its text is asked for, and text is parsed
 * each time a number is asked for. `CallFunction` finds a function by name in one table, checks
 * the argument count and hands over the arguments, the attribute to blame and the random source.
 * Lists, vectors and colours travel between functions as plain text.
 */
#include "engine/assets/markup/Value.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace fm::markup {
namespace {

// Refers to the caller's arguments, attribute and random source, so it must not outlive the call.
struct Call {
    std::span<const Value> arguments;
    const Attribute& source;
    Random& random;

    double Number(int i) const { return arguments[i].Number(source); }
    float Float(int i) const { return static_cast<float>(Number(i)); }

    // Goes through text, so a type that `ReadValue` reads needs no code of its own here. The
    // attribute's name and place go along with the argument.
    template <class T>
    T Read(int i) const {
        T value{};
        ReadValue({source.name, arguments[i].AsText(), source.where}, value);
        return value;
    }
};

/// Calls `visit` with each item of a list, as `ReadItems` finds them, without copying them.
template <class Visit>
void EachItem(std::string_view list, const Visit& visit) {
    // Empty items are skipped, so "a,,b," has two. A visit that returns false ends the walk.
    for (;;) {
        const std::size_t end = list.find(',');
        if (const std::string_view item = Trim(list.substr(0, end)); !item.empty() && !visit(item)) return;
        if (end == std::string_view::npos) return;
        list.remove_prefix(end + 1);
    }
}

int CountItems(const Value& list) {
    const std::string text = list.AsText();
    int count = 0;
    EachItem(text, [&](std::string_view) { return ++count; });
    return count;
}

Value Item(const Call& call) {
    const std::string list = call.arguments[0].AsText();
    int count = 0;
    EachItem(list, [&](std::string_view) { return ++count; });
    if (count == 0) call.source.Fail("the list is empty");
    // Wraps round at both ends: with three items, index 4 gives 1 and index -1 gives 2, the last.
    // The remainder needs a count above zero, hence the check before it.
    int wanted = (FloorToInt(call.Number(1)) % count + count) % count;
    std::string item;
    EachItem(list, [&](std::string_view each) {
        // Counts down to the wanted item. Taking it leaves -1, which ends the walk.
        if (wanted-- == 0) item = each;
        return wanted >= 0;
    });
    return item;
}

Value Axis(const Call& call, int axis) {
    const List<std::string> words = Words(call.arguments[0].AsText());
    // A single word serves for each axis, while two words have no third axis and fail there.
    if (words.Count() != 1 && !words.HasIndex(axis)) call.source.Fail("the vector is too short");
    return words[words.Count() == 1 ? 0 : axis];
}

// The first argument decides: mix(10, 20, 0.25) gives 12.5, but if it is no number, the first two
// are read as colours and the result is hex text.
Value Mix(const Call& call) {
    if (call.arguments[0].AsNumber()) return std::lerp(call.Number(0), call.Number(1), call.Number(2));
    return Lerp(call.Read<Color>(0), call.Read<Color>(1), call.Float(2)).ToHex();
}

Value Shade(const Call& call) {
    const float factor = call.Float(1);
    return (call.Read<Color>(0) * Color{factor, factor, factor}).ToHex();
}

constexpr int kAnyCount = -1;

struct Function {
    std::string_view name;
    int argumentCount;
    Value (*run)(const Call&);
};

// Angles are in degrees on both sides: sin(90) is 1 and atan2(1, 0) is 90. The reader of
// expressions puts at least one argument in each call, so `choose` has something to pick from.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Call& c) -> Value { return std::sin(glm::radians(c.Number(0))); }},
    {"cos", 1, [](const Call& c) -> Value { return std::cos(glm::radians(c.Number(0))); }},
    {"atan2", 2, [](const Call& c) -> Value { return glm::degrees(std::atan2(c.Number(0), c.Number(1))); }},
    {"abs", 1, [](const Call& c) -> Value { return std::abs(c.Number(0)); }},
    {"floor", 1, [](const Call& c) -> Value { return std::floor(c.Number(0)); }},
    {"round", 1, [](const Call& c) -> Value { return std::round(c.Number(0)); }},
    {"sqrt", 1, [](const Call& c) -> Value { return std::sqrt(c.Number(0)); }},
    {"pow", 2, [](const Call& c) -> Value { return std::pow(c.Number(0), c.Number(1)); }},
    {"min", 2, [](const Call& c) -> Value { return std::min(c.Number(0), c.Number(1)); }},
    {"max", 2, [](const Call& c) -> Value { return std::max(c.Number(0), c.Number(1)); }},
    {"rand", 2, [](const Call& c) -> Value { return c.random.Range(c.Float(0), c.Float(1)); }},
    {"choose", kAnyCount,
     [](const Call& c) { return c.arguments[c.random.Range(0, static_cast<int>(c.arguments.size()))]; }},
    {"item", 2, Item},
    {"count", 1, [](const Call& c) -> Value { return CountItems(c.arguments[0]); }},
    {"x", 1, [](const Call& c) { return Axis(c, 0); }},
    {"y", 1, [](const Call& c) { return Axis(c, 1); }},
    {"z", 1, [](const Call& c) { return Axis(c, 2); }},
    {"mix", 3, Mix},
    {"shade", 2, Shade},
    {"alpha", 2, [](const Call& c) -> Value { return c.Read<Color>(0).WithAlpha(c.Float(1)).ToHex(); }},
};

}  // namespace

// Only for a value that is no number, since `std::get` throws on a double. The view lasts no
// longer than the text behind it.
std::string_view Value::Text() const {
    if (const std::string* text = std::get_if<std::string>(&content_)) return *text;
    return std::get<std::string_view>(content_);
}

std::optional<double> Value::AsNumber() const {
    if (const double* number = std::get_if<double>(&content_)) return *number;
    return ParseDouble(Text());
}

std::string Value::AsText() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Value::AppendTo(std::string& text) const {
    const double* number = std::get_if<double>(&content_);
    if (!number) {
        text += Text();
        return;
    }
    // Rounding noise such as the sine of 180 degrees would otherwise keep a zero from reading as one.
    constexpr double kNoise = 1e-12;
    if (std::abs(*number) < kNoise) {
        text += '0';
        return;
    }
    // As printf's "%.10g", which every number of every asset goes through; a whole number of up to ten digits is the
    // same written as one, which is quicker.
    constexpr double kTenDigits = 1e10;
    // Ten significant digits with sign, point and exponent take at most 17 characters, so the
    // result of `to_chars` is not checked for lack of room.
    char digits[32];
    // The size is tested before the cast, because casting a double too large for the integer is
    // undefined. Infinity and NaN fail that test and take the second branch. So 3.0 becomes "3",
    // 0.1 + 0.2 becomes "0.3" and 1e10 becomes "1e+10".
    const auto written =
        std::abs(*number) < kTenDigits && *number == std::trunc(*number)
            ? std::to_chars(std::begin(digits), std::end(digits), static_cast<std::int64_t>(*number))
            : std::to_chars(std::begin(digits), std::end(digits), *number, std::chars_format::general, 10);
    text.append(digits, written.ptr);
}

// The number is tried first, so the text "0.0" is false, while a word other than "false" is true.
bool Value::IsTrue() const {
    if (const auto number = AsNumber()) return *number != 0;
    const std::string_view text = Text();
    return !text.empty() && text != "false";
}

// The words for truth count as 1 and 0, so (2 < 3) * 5 gives 5. Other text that is no number
// fails.
double Value::Number(const Attribute& source) const {
    if (const auto number = AsNumber()) return *number;
    const std::string_view text = Text();
    if (text != "true" && text != "false") source.Fail(fmt::format("\"{}\" is not a number", text));
    return text == "true" ? 1 : 0;
}

Value CallFunction(std::string_view name, std::span<const Value> arguments, const Attribute& source, Random& random) {
    for (const Function& function : kFunctions) {
        if (function.name != name) continue;
        // The functions index their arguments without a check of their own, so a wrong count must
        // fail here: pow(2) stops with "pow takes 2 arguments".
        if (function.argumentCount != kAnyCount && function.argumentCount != std::ssize(arguments)) {
            source.Fail(fmt::format("{} takes {} arguments", name, function.argumentCount));
        }
        return function.run({arguments, source, random});
    }
    source.Fail(fmt::format("there is no function \"{}\"", name));
}

}  // namespace fm::markup
