/*
 * Turns the words of a condition into a function that looks at the game anew at each call and
 * returns whether it holds, with a text of what it found. ReadCondition handles `not`, events and
 * stored values, and passes the rest to ReadScreenCondition, which takes an unknown first word as
 * a field of the state. Wording is checked while reading, so a misspelt field throws before any
 * waiting starts. Conditions on events and on the state keep a reference to the driver, which must
 * outlive them.
 */
#include "drive/Condition.h"

#include <fmt/core.h>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/ScriptedPlatform.h"
#include "engine/core/Strings.h"
#include "engine/ui/Pointers.h"

namespace fm {
namespace {

// The order is that of the operators in ReadComparison, which casts an index to this type.
enum class Comparison { Equal, Unequal, Less, AtMost, More, AtLeast };

bool Compare(const Answer& value, Comparison comparison, const Answer& other) {
    if (comparison == Comparison::Equal) return value == other;
    if (comparison == Comparison::Unequal) return value != other;
    // Only two numbers or two strings have an order here. For any other pair, such as null and 5,
    // all four ordering operators fail, so `<` and `>=` can both be false.
    if (!(value.is_number() && other.is_number()) && !(value.is_string() && other.is_string())) return false;
    if (value == other) return comparison == Comparison::AtMost || comparison == Comparison::AtLeast;
    // Equal values are dealt with by now, so one "less than" settles all four: 3 against 5 is
    // less, which suits `<` and `<=` and fails `>` and `>=`.
    return (value < other) == (comparison == Comparison::Less || comparison == Comparison::AtMost);
}

Condition Comparing(std::string name, std::function<Answer()> read, Comparison comparison, Answer other) {
    return [name = std::move(name), read = std::move(read), comparison, other = std::move(other)] {
        Answer value = read();
        // Against a number a list stands for its length, so "farms >= 2" holds with three farms.
        // Against a JSON list it is compared as it is.
        if (value.is_array() && other.is_number()) value = value.size();
        return Verdict{Compare(value, comparison, other), fmt::format("{} is {}", name, value.dump())};
    };
}

/// Reads the operator and the value, which is JSON or else plain text.
Condition ReadComparison(std::string name, std::function<Answer()> read, Arguments arguments) {
    const auto comparison = static_cast<Comparison>(arguments.Choice("== != < <= > >="));
    const std::string text = arguments.Rest("a value");
    // 5 is read as a number and "5" in quotes as a string; a bare word is no JSON and is kept as
    // text.
    const Answer other = Answer::parse(text, nullptr, false);
    return Comparing(std::move(name), std::move(read), comparison, other.is_discarded() ? Answer(text) : other);
}

/// `field` may lead into a list or a record, as in "farms/0/priceLv".
std::function<Answer()> StateField(Driver& driver, const std::string& field) {
    // Only the part before the first slash is checked now. "farms/3/priceLv" is accepted with two
    // farms and reads as null until there is a fourth.
    if (!DescribeState(driver).contains(Split(field, '/')[0])) {
        throw CommandError(fmt::format("the state has no field \"{}\"", field));
    }
    return [&driver, pointer = Answer::json_pointer("/" + field)] {
        const Answer state = DescribeState(driver);
        return state.contains(pointer) ? state[pointer] : Answer();
    };
}

Verdict Whether(bool holds, std::string_view subject, std::string_view quality) {
    return {holds, fmt::format("\"{}\" is {}{}", subject, holds ? "" : "not ", quality)};
}

bool IsTappable(const Ref<Node>& node) {
    return Pointers::FindTouchPoint(*node).has_value();
}

// The target may match several nodes, and one enabled button among them is enough. The button's
// own node must match, not one inside it.
Verdict IsEnabled(const std::string& target) {
    const List<Ref<Node>> nodes = FindNodes(target);
    const auto matches = [&](const SeenButton& button) { return button.enabled && nodes.Contains(button.node); };
    return Whether(std::ranges::any_of(ReachableButtons(), matches), target, "an enabled button within reach");
}

Verdict IsWritten(const std::string& words) {
    // A part of a text is enough, with the same capitals: "Play" is found in "Play again".
    const auto matches = [&](const SeenText& text) { return text.text.find(words) != std::string::npos; };
    return Whether(std::ranges::any_of(VisibleTexts(), matches), words, "on the screen");
}

Verdict EverythingFits() {
    List<std::string> clipped;
    for (const SeenText& text : VisibleTexts()) {
        if (text.clipped) clipped.push_back(fmt::format("{} (\"{}\")", text.node->Path(), text.text));
    }
    return {clipped.empty(), clipped.empty() ? "every text fits" : "text does not fit: " + Join(clipped, ", ")};
}

/// The first visible text at or below the target.
Answer LabelOf(const std::string& target) {
    const List<SeenText> texts = VisibleTexts();
    for (const Ref<Node>& node : FindNodes(target)) {
        for (const SeenText& text : texts) {
            if (text.node->IsWithin(*node)) return text.text;
        }
    }
    // Null equals no text, so `label` with `!=` also holds when nothing is written there.
    return nullptr;
}

Condition ReadScreenCondition(Driver& driver, Arguments arguments) {
    driver.Settle();
    const std::string kind = arguments.Word("a condition");
    if (kind == "fits") {
        arguments.End();
        return EverythingFits;
    }
    if (kind == "label") {
        // A single word, unlike the other targets, because an operator has to follow it.
        const std::string target = arguments.Word("a node");
        const bool equal = arguments.Choice("== !=") == 0;
        return Comparing(
            target, [target] { return LabelOf(target); }, equal ? Comparison::Equal : Comparison::Unequal,
            arguments.Phrase("a text"));
    }
    if (kind == "text") return [words = arguments.Phrase("a text")] { return IsWritten(words); };
    if (kind == "enabled") return [target = arguments.Phrase("a node")] { return IsEnabled(target); };
    if (kind == "visible" || kind == "tappable") {
        return [kind, target = arguments.Phrase("a node")] {
            return Whether(std::ranges::any_of(FindNodes(target), kind == "visible" ? IsVisible : IsTappable), target,
                           kind);
        };
    }
    return ReadComparison(kind, StateField(driver, kind), arguments);
}

}  // namespace

Condition ReadCondition(Driver& driver, Arguments arguments) {
    if (arguments.Take("not")) {
        return [inner = ReadCondition(driver, arguments)] {
            // Only the outcome is turned round; the text still tells what was found.
            Verdict verdict = inner();
            verdict.holds = !verdict.holds;
            return verdict;
        };
    }
    if (arguments.Take("event")) {
        return [&driver, name = arguments.Phrase("an event's name")] {
            const List<AnalyticsEvent>& events = driver.GetPlatform().events;
            return Whether(std::ranges::count(events, name, &AnalyticsEvent::name) > 0, name, "among the events");
        };
    }
    // Looks ahead on a copy, since the full words, table included, are needed again for
    // ReadStored.
    if (Arguments rest = arguments; rest.Take("pref") || rest.Take("save")) {
        const auto read = [arguments] {
            // ReadStored takes words off what it is given, so each check starts from a fresh copy.
            Arguments place = arguments;
            return ReadStored(place);
        };
        const std::string key = rest.Word("a key");
        return ReadComparison(key, read, rest);
    }
    return ReadScreenCondition(driver, arguments);
}

// For a list this compares the length, so "farms" with 3 is reached at three farms.
Condition Reaches(Driver& driver, const std::string& field, double least) {
    return Comparing(field, StateField(driver, field), Comparison::AtLeast, least);
}

}  // namespace fm
