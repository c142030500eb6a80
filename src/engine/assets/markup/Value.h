#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/Element.h"
#include "engine/core/Random.h"

namespace fm::markup {

/// What an expression gives. Text that reads as a number can be used as one.
class Value {
public:
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    /// Text that outlives the value, such as a value of a scope or of the expression, is not copied.
    static Value Borrowed(std::string_view text) {
        Value value(0);
        value.content_ = text;
        return value;
    }
    static Value Truth(bool holds) { return Borrowed(holds ? "true" : "false"); }

    std::optional<double> AsNumber() const;
    std::string AsText() const;
    /// Adds `AsText()` to the end of `text`.
    void AppendTo(std::string& text) const;
    bool IsTrue() const;

    /// Fails at `source` if it is no number.
    double Number(const Attribute& source) const;

private:
    /// The text of a value that is no number.
    std::string_view Text() const;

    std::variant<double, std::string, std::string_view> content_;
};

/// Calls one of the functions that docs/markup.md lists.
Value CallFunction(std::string_view name, std::span<const Value> arguments, const Attribute& source, Random& random);

}  // namespace fm::markup
