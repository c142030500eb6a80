#include "engine/assets/markup/Expression.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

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

enum class Op : std::uint8_t {
    Number,
    Text,
    Name,
    Call,
    Negate,
    Not,
    Or,
    And,
    Choice,
    Equal,
    Unequal,
    AtMost,
    AtLeast,
    Below,
    Above,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    /// Works out the first operand, then gives the second.
    Then,
    /// A mistake in the text, met when the expression has been worked out up to where it stands.
    Fail,
};

/// One step of an expression that has been read. `text` is a literal, a name or a problem.
struct Step {
    Op op;
    double number = 0;
    std::string text;
    std::vector<int> operands;
};

/// An expression read once. Working it out gives what reading and working it out together gave: the same values, the
/// same random numbers in the same order, and the same first mistake.
class Program {
public:
    explicit Program(std::string_view text);

    Value Run(const Attribute& source, const Scope& scope, Random& random) const {
        return Runner{*this, source, scope, random}.Run(top_, false);
    }

private:
    friend class Reader;

    struct Runner {
        const Program& program;
        const Attribute& source;
        const Scope& scope;
        Random& random;

        Value Run(int at, bool skipping) const;
        double Number(const Value& value, bool skipping) const { return skipping ? 0 : value.Number(source); }
    };

    std::vector<Step> steps_;
    int top_ = 0;
};

/// Reads an expression with one method for each level of precedence. A mistake ends the reading: it becomes a step
/// where it was found, and what follows it is never worked out.
class Reader {
public:
    Reader(std::string_view text, Program& program) : rest_(text), program_(program) {}

    int Whole() {
        const int whole = Choice();
        if (failed_ || Trim(rest_).empty()) return whole;
        return Add(Op::Then, {whole, Fail(fmt::format("cannot read \"{}\"", Trim(rest_)))});
    }

private:
    int Choice() {
        const int test = Either();
        if (!Take("?")) return test;
        int yes = Choice();
        if (const int missing = Expect(":"); missing >= 0) yes = Add(Op::Then, {yes, missing});
        const int no = Choice();
        return Add(Op::Choice, {test, yes, no});
    }

    int Either() {
        int value = Both();
        while (Take("or")) value = Add(Op::Or, {value, Both()});
        return value;
    }

    int Both() {
        int value = Negation();
        while (Take("and")) value = Add(Op::And, {value, Negation()});
        return value;
    }

    int Negation() { return Take("not") ? Add(Op::Not, {Negation()}) : Comparison(); }

    int Comparison() {
        const int left = Sum();
        constexpr std::pair<std::string_view, Op> kComparisons[] = {
            {"==", Op::Equal},   {"!=", Op::Unequal}, {"<=", Op::AtMost},
            {">=", Op::AtLeast}, {"<", Op::Below},    {">", Op::Above},
        };
        for (const auto& [token, op] : kComparisons) {
            if (Take(token)) return Add(op, {left, Sum()});
        }
        return left;
    }

    int Sum() {
        int value = Product();
        while (const char sign = TakeOneOf("+-")) value = Add(sign == '+' ? Op::Add : Op::Subtract, {value, Product()});
        return value;
    }

    int Product() {
        int value = Term();
        while (const char op = TakeOneOf("*/%")) {
            value = Add(op == '*' ? Op::Multiply : op == '/' ? Op::Divide : Op::Modulo, {value, Term()});
        }
        return value;
    }

    int Term() {
        // Past a mistake nothing is worked out, so anything will do.
        if (failed_) return Add(Op::Number, {});
        if (Take("-")) return Add(Op::Negate, {Term()});
        if (Take("#")) {
            std::string_view name;
            if (const int missing = Name(name); missing >= 0) return missing;
            return Text("#" + std::string(name));
        }
        if (Take("'")) return Quoted();
        if (Take("(")) {
            const int inner = Choice();
            const int missing = Expect(")");
            return missing >= 0 ? Add(Op::Then, {inner, missing}) : inner;
        }
        if (rest_.starts_with('.') || (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0])))) {
            double number = 0;
            rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
            const int at = Add(Op::Number, {});
            program_.steps_[at].number = number;
            return at;
        }
        std::string_view name;
        if (const int missing = Name(name); missing >= 0) return missing;
        return Named(name);
    }

    int Quoted() {
        const std::string_view text = rest_.substr(0, rest_.find('\''));
        rest_.remove_prefix(text.size());
        const int missing = Expect("'");
        return missing >= 0 ? missing : Text(std::string(text));
    }

    int Named(std::string_view name) {
        if (name == "true" || name == "false") return Text(std::string(name));
        if (!Take("(")) {
            const int at = Add(Op::Name, {});
            program_.steps_[at].text = name;
            return at;
        }
        std::vector<int> arguments{Choice()};
        while (Take(",")) arguments.push_back(Choice());
        // The arguments are worked out before the missing bracket is met, and the function is not called.
        if (const int missing = Expect(")"); missing >= 0) arguments.push_back(missing);
        const int at = Add(Op::Call, std::move(arguments));
        program_.steps_[at].text = name;
        return at;
    }

    /// Reads a name; a missing one is a mistake, whose step is given.
    int Name(std::string_view& name) {
        name = std::string_view(rest_.begin(), std::ranges::find_if_not(rest_, IsNameChar));
        if (name.empty()) return Fail("a value is missing");
        rest_.remove_prefix(name.size());
        return -1;
    }

    bool Take(std::string_view token) {
        if (failed_) return false;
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

    /// The step of the mistake if the token is missing, or -1.
    int Expect(std::string_view token) {
        if (failed_ || Take(token)) return -1;
        return Fail(fmt::format("\"{}\" is missing", token));
    }

    int Fail(std::string problem) {
        failed_ = true;
        const int at = Add(Op::Fail, {});
        program_.steps_[at].text = std::move(problem);
        return at;
    }

    int Text(std::string text) {
        const int at = Add(Op::Text, {});
        program_.steps_[at].text = std::move(text);
        return at;
    }

    int Add(Op op, std::vector<int> operands) {
        program_.steps_.push_back({.op = op, .operands = std::move(operands)});
        return static_cast<int>(program_.steps_.size()) - 1;
    }

    std::string_view rest_;
    Program& program_;
    bool failed_ = false;
};

Program::Program(std::string_view text) {
    top_ = Reader(text, *this).Whole();
}

bool AreEqual(const Value& a, const Value& b) {
    return a.AsNumber() && b.AsNumber() ? a.AsNumber() == b.AsNumber() : a.AsText() == b.AsText();
}

Value Program::Runner::Run(int at, bool skipping) const {
    const Step& step = program.steps_[at];
    const std::vector<int>& operands = step.operands;
    // A branch that is not taken is still worked out, for its mistakes, but its values need not make sense.
    const auto run = [&](int i, bool skip = false) { return Run(operands[i], skipping || skip); };
    const auto number = [&](const Value& value) { return Number(value, skipping); };
    switch (step.op) {
        case Op::Number: return step.number;
        case Op::Text: return Value::Borrowed(step.text);
        case Op::Name: {
            const std::string* value = scope.FindValue(step.text);
            if (!value) source.Fail(fmt::format("nothing here is called \"{}\"", step.text));
            // Nothing changes a scope while an expression is worked out.
            return Value::Borrowed(*value);
        }
        case Op::Call: {
            // Most calls have a few arguments, which then stay off the heap.
            constexpr std::size_t kFew = 4;
            std::array<Value, kFew> few{0.0, 0.0, 0.0, 0.0};
            std::vector<Value> many;
            const bool isFew = operands.size() <= kFew;
            if (!isFew) many.reserve(operands.size());
            for (int i = 0; i < std::ssize(operands); ++i) {
                if (isFew) {
                    few[i] = run(i);
                } else {
                    many.push_back(run(i));
                }
            }
            if (skipping) return Value(0.0);
            const std::span<const Value> arguments = isFew ? std::span<const Value>(few.data(), operands.size()) : many;
            return CallFunction(step.text, arguments, source, random);
        }
        case Op::Negate: return -number(run(0));
        case Op::Not: return Value::Truth(!run(0).IsTrue());
        case Op::Or: {
            const Value value = run(0);
            const Value other = run(1, value.IsTrue());
            return Value::Truth(value.IsTrue() || other.IsTrue());
        }
        case Op::And: {
            const Value value = run(0);
            const Value other = run(1, !value.IsTrue());
            return Value::Truth(value.IsTrue() && other.IsTrue());
        }
        case Op::Choice: {
            const Value test = run(0);
            Value yes = run(1, !test.IsTrue());
            Value no = run(2, test.IsTrue());
            return test.IsTrue() ? std::move(yes) : std::move(no);
        }
        case Op::Equal:
        case Op::Unequal: {
            const Value left = run(0);
            const bool equal = AreEqual(left, run(1));
            return Value::Truth(equal == (step.op == Op::Equal));
        }
        case Op::AtMost:
        case Op::AtLeast:
        case Op::Below:
        case Op::Above: {
            const double left = number(run(0));
            const double right = number(run(1));
            switch (step.op) {
                case Op::AtMost: return Value::Truth(left <= right);
                case Op::AtLeast: return Value::Truth(left >= right);
                case Op::Below: return Value::Truth(left < right);
                default: return Value::Truth(left > right);
            }
        }
        case Op::Add:
        case Op::Subtract: {
            const Value value = run(0);
            const double term = number(run(1));
            return number(value) + (step.op == Op::Add ? term : -term);
        }
        case Op::Multiply:
        case Op::Divide:
        case Op::Modulo: {
            const double left = number(run(0));
            const double right = number(run(1));
            if (step.op == Op::Multiply) return left * right;
            if (step.op == Op::Divide) return left / right;
            return left - right * std::floor(left / right);
        }
        case Op::Then: run(0); return run(1);
        case Op::Fail: break;
    }
    source.Fail(step.text);
}

/// An attribute's text read once: the text between its expressions, and the expressions.
struct Pattern {
    struct Piece {
        std::string before;
        /// A bare name, which most expressions are, is looked up without working anything out.
        std::string name;
        bool bare = false;
        Program expression;
    };

    explicit Pattern(std::string_view rest) {
        for (std::size_t open = 0; (open = rest.find("${")) != std::string_view::npos;) {
            const std::size_t close = rest.find('}', open);
            if (close == std::string_view::npos) {
                unclosed = true;
                return;
            }
            const std::string_view text = rest.substr(open + 2, close - open - 2);
            pieces.push_back({std::string(rest.substr(0, open)), std::string(text),
                              std::ranges::all_of(text, IsNameChar), Program(text)});
            rest.remove_prefix(close + 1);
        }
        after = rest;
    }

    std::vector<Piece> pieces;
    std::string after;
    /// An expression without its "}", a mistake once those before it have been worked out.
    bool unclosed = false;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// What has been read, by its text. Assets are read on one thread at a time, and the same texts come again and again.
template <class T>
const T& Compiled(std::string_view text) {
    thread_local std::unordered_map<std::string, T, TextHash, std::equal_to<>> known;
    if (const auto found = known.find(text); found != known.end()) return found->second;
    return known.emplace(std::string(text), T(text)).first->second;
}

}  // namespace

std::string Substitute(const Attribute& attribute, const Scope& scope, Random& random) {
    if (attribute.value.find("${") == std::string::npos) return attribute.value;
    const Pattern& pattern = Compiled<Pattern>(attribute.value);
    std::string result;
    for (const Pattern::Piece& piece : pattern.pieces) {
        result += piece.before;
        const std::string* named = piece.bare ? scope.FindValue(piece.name) : nullptr;
        if (named) {
            result += *named;
        } else {
            piece.expression.Run(attribute, scope, random).AppendTo(result);
        }
    }
    if (pattern.unclosed) attribute.Fail("\"}\" is missing");
    return result += pattern.after;
}

bool Holds(const Attribute& attribute, const Scope& scope, Random& random) {
    const std::string text = Substitute(attribute, scope, random);
    return !Trim(text).empty() && Compiled<Program>(text).Run(attribute, scope, random).IsTrue();
}

}  // namespace fm::markup
