#include "engine/assets/markup/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/markup/Value.h"

namespace fm::markup {
namespace {

/// As `std::isspace` in the C locale, which the game keeps, without a call for each character.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Works an expression out while reading it, with one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Attribute& source, const Scope& scope, Random& random)
        : rest_(text), source_(source), scope_(scope), random_(random) {}

    Value Whole() {
        Value value = Choice();
        if (!Trim(rest_).empty()) source_.Fail(fmt::format("cannot read \"{}\"", Trim(rest_)));
        return value;
    }

private:
    Value Choice() {
        Value test = Either();
        if (!Take("?")) return test;
        Value yes = Unless(!test.IsTrue(), &Evaluator::Choice);
        Expect(":");
        Value no = Unless(test.IsTrue(), &Evaluator::Choice);
        return test.IsTrue() ? yes : no;
    }

    Value Either() {
        Value value = Both();
        while (Take("or")) {
            const Value other = Unless(value.IsTrue(), &Evaluator::Both);
            value = Value::Truth(value.IsTrue() || other.IsTrue());
        }
        return value;
    }

    Value Both() {
        Value value = Negation();
        while (Take("and")) {
            const Value other = Unless(!value.IsTrue(), &Evaluator::Negation);
            value = Value::Truth(value.IsTrue() && other.IsTrue());
        }
        return value;
    }

    Value Negation() { return Take("not") ? Value::Truth(!Negation().IsTrue()) : Comparison(); }

    Value Comparison() {
        Value left = Sum();
        if (Take("==")) return Value::Truth(AreEqual(left, Sum()));
        if (Take("!=")) return Value::Truth(!AreEqual(left, Sum()));
        if (Take("<=")) return Value::Truth(Number(left) <= Number(Sum()));
        if (Take(">=")) return Value::Truth(Number(left) >= Number(Sum()));
        if (Take("<")) return Value::Truth(Number(left) < Number(Sum()));
        if (Take(">")) return Value::Truth(Number(left) > Number(Sum()));
        return left;
    }

    Value Sum() {
        Value value = Product();
        while (const char sign = TakeOneOf("+-")) {
            const double term = Number(Product());
            value = Number(value) + (sign == '+' ? term : -term);
        }
        return value;
    }

    Value Product() {
        Value value = Term();
        while (const char op = TakeOneOf("*/%")) {
            const double left = Number(value);
            const double right = Number(Term());
            value = op == '*' ? left * right : op == '/' ? left / right : left - right * std::floor(left / right);
        }
        return value;
    }

    Value Term() {
        if (Take("-")) return -Number(Term());
        if (Take("#")) return "#" + std::string(Name());
        if (Take("'")) return Quoted();
        if (Take("(")) {
            Value inner = Choice();
            Expect(")");
            return inner;
        }
        if (rest_.starts_with('.') || (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0])))) {
            double number = 0;
            rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
            return number;
        }
        return Named(Name());
    }

    Value Quoted() {
        std::string text(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(text.size());
        Expect("'");
        return text;
    }

    Value Named(std::string_view name) {
        if (name == "true" || name == "false") return std::string(name);
        if (!Take("(")) {
            const std::string* value = scope_.FindValue(name);
            if (!value) source_.Fail(fmt::format("nothing here is called \"{}\"", name));
            return *value;
        }
        List<Value> arguments{Choice()};
        while (Take(",")) arguments.push_back(Choice());
        Expect(")");
        return skipping_ ? Value(0) : CallFunction(name, arguments, source_, random_);
    }

    /// Reads a branch; when it is not taken, its values need not make sense.
    Value Unless(bool skip, Value (Evaluator::*read)()) {
        const bool outer = std::exchange(skipping_, skipping_ || skip);
        Value value = (this->*read)();
        skipping_ = outer;
        return value;
    }

    double Number(const Value& value) const { return skipping_ ? 0 : value.Number(source_); }

    static bool AreEqual(const Value& a, const Value& b) {
        return a.AsNumber() && b.AsNumber() ? a.AsNumber() == b.AsNumber() : a.AsText() == b.AsText();
    }

    std::string_view Name() {
        const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameChar));
        if (name.empty()) source_.Fail("a value is missing");
        rest_.remove_prefix(name.size());
        return name;
    }

    bool Take(std::string_view token) {
        while (!rest_.empty() && IsSpace(rest_[0])) rest_.remove_prefix(1);
        // Each level of precedence tries its tokens in turn, so most tries fail at the first character.
        if (rest_.empty() || rest_[0] != token[0] || !rest_.starts_with(token)) return false;
        if (IsNameChar(token[0]) && rest_.size() > token.size() && IsNameChar(rest_[token.size()])) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char TakeOneOf(std::string_view tokens) {
        for (const char& token : tokens) {
            if (Take({&token, 1})) return token;
        }
        return 0;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) source_.Fail(fmt::format("\"{}\" is missing", token));
    }

    std::string_view rest_;
    const Attribute& source_;
    const Scope& scope_;
    Random& random_;
    bool skipping_ = false;
};

}  // namespace

std::string Substitute(const Attribute& attribute, const Scope& scope, Random& random) {
    std::string result;
    std::string_view rest = attribute.value;
    for (std::size_t open = 0; (open = rest.find("${")) != std::string_view::npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) attribute.Fail("\"}\" is missing");
        const std::string_view expression = rest.substr(open + 2, close - open - 2);
        result += rest.substr(0, open);
        // Most expressions are a bare name.
        const std::string* named = std::ranges::all_of(expression, IsNameChar) ? scope.FindValue(expression) : nullptr;
        result += named ? *named : Evaluator(expression, attribute, scope, random).Whole().AsText();
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

bool Holds(const Attribute& attribute, const Scope& scope, Random& random) {
    const std::string text = Substitute(attribute, scope, random);
    return !Trim(text).empty() && Evaluator(text, attribute, scope, random).Whole().IsTrue();
}

}  // namespace fm::markup
