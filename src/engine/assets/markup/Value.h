#pragma once

#include <optional>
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
    static Value Truth(bool holds) { return std::string(holds ? "true" : "false"); }

    std::optional<double> AsNumber() const;
    std::string AsText() const;
    bool IsTrue() const;

    /// Fails at `source` if it is no number.
    double Number(const Attribute& source) const;

private:
    std::variant<double, std::string> content_;
};

/// Calls one of the functions that docs/markup.md lists.
Value CallFunction(std::string_view name, const List<Value>& arguments, const Attribute& source, Random& random);

}  // namespace fm::markup
