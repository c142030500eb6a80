#include "engine/assets/markup/Value.h"

#include <cmath>

#include <fmt/core.h>

namespace fm::markup {
namespace {

struct Call {
    const List<Value>& arguments;
    const Attribute& source;
    Random& random;

    double Number(int i) const { return arguments[i].Number(source); }
    float Float(int i) const { return static_cast<float>(Number(i)); }

    template <class T>
    T Read(int i) const {
        T value{};
        ReadValue({source.name, arguments[i].AsText(), source.where}, value);
        return value;
    }
};

Value Item(const Call& call) {
    const auto items = call.Read<List<std::string>>(0);
    if (items.empty()) call.source.Fail("the list is empty");
    return items[(FloorToInt(call.Number(1)) % items.Count() + items.Count()) % items.Count()];
}

Value Axis(const Call& call, int axis) {
    const List<std::string> words = Words(call.arguments[0].AsText());
    if (words.Count() != 1 && !words.HasIndex(axis)) call.source.Fail("the vector is too short");
    return words[words.Count() == 1 ? 0 : axis];
}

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
    {"choose", kAnyCount, [](const Call& c) { return c.arguments[c.random.Range(0, c.arguments.Count())]; }},
    {"item", 2, Item},
    {"count", 1, [](const Call& c) -> Value { return c.Read<List<std::string>>(0).Count(); }},
    {"x", 1, [](const Call& c) { return Axis(c, 0); }},
    {"y", 1, [](const Call& c) { return Axis(c, 1); }},
    {"z", 1, [](const Call& c) { return Axis(c, 2); }},
    {"mix", 3, Mix},
    {"shade", 2, Shade},
    {"alpha", 2, [](const Call& c) -> Value { return c.Read<Color>(0).WithAlpha(c.Float(1)).ToHex(); }},
};

}  // namespace

std::optional<double> Value::AsNumber() const {
    if (const double* number = std::get_if<double>(&content_)) return *number;
    return ParseDouble(std::get<std::string>(content_));
}

std::string Value::AsText() const {
    // Rounding noise such as the sine of 180 degrees would otherwise keep a zero from reading as one.
    constexpr double kNoise = 1e-12;
    if (const double* number = std::get_if<double>(&content_)) {
        return std::abs(*number) < kNoise ? "0" : fmt::format("{:.10g}", *number);
    }
    return std::get<std::string>(content_);
}

bool Value::IsTrue() const {
    if (const auto number = AsNumber()) return *number != 0;
    const std::string& text = std::get<std::string>(content_);
    return !text.empty() && text != "false";
}

double Value::Number(const Attribute& source) const {
    if (const auto number = AsNumber()) return *number;
    const std::string text = AsText();
    if (text != "true" && text != "false") source.Fail(fmt::format("\"{}\" is not a number", text));
    return IsTrue() ? 1 : 0;
}

Value CallFunction(std::string_view name, const List<Value>& arguments, const Attribute& source, Random& random) {
    for (const Function& function : kFunctions) {
        if (function.name != name) continue;
        if (function.argumentCount != kAnyCount && function.argumentCount != arguments.Count()) {
            source.Fail(fmt::format("{} takes {} arguments", name, function.argumentCount));
        }
        return function.run({arguments, source, random});
    }
    source.Fail(fmt::format("there is no function \"{}\"", name));
}

}  // namespace fm::markup
