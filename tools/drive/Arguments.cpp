/*
 * Reads a command line piece by piece. What is still unread stays in rest_, trimmed at both ends,
 * and each method that takes something cuts it off there and returns it, or throws a CommandError
 * that says what was expected. A caller takes the pieces in order and calls End last, so that
 * leftover text is refused. Number, Choice and Count build on Word, which has already moved on
 * when they reject its text.
 */
#include "drive/Arguments.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace fm {
namespace {

constexpr std::string_view kBlanks = " \t";

[[noreturn]] void FailExpected(std::string_view what, std::string_view found) {
    throw CommandError(found.empty() ? fmt::format("expected {}", what)
                                     : fmt::format("expected {}, not \"{}\"", what, found));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

// Matches whole words only: with "world 2" left, "wor" gives false and changes nothing, while
// "world" leaves "2".
bool Arguments::Take(std::string_view word) {
    if (rest_.substr(0, rest_.find_first_of(kBlanks)) != word) return false;
    rest_ = Trim(rest_.substr(word.size()));
    return true;
}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) FailExpected(what, "");
    const bool quoted = rest_.front() == '"';
    // A quoted word runs to the next quote, blanks included, and has no escapes: "a b" in quotes
    // gives a b. Without quotes the end is at most the size, so npos below can only mean a missing
    // quote.
    const std::size_t end = quoted ? rest_.find('"', 1) : std::min(rest_.find_first_of(kBlanks), rest_.size());
    if (end == std::string_view::npos) FailExpected("a closing quote", "");
    std::string word(quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
    rest_ = Trim(rest_.substr(quoted ? end + 1 : end));
    return word;
}

int Arguments::Choice(std::string_view names) {
    const std::string what = "one of " + Join(Words(names), ", ");
    const std::string word = Word(what);
    // The result is the place in the list: for "on off", the word off gives 1.
    const int index = Words(names).IndexOf(word);
    if (index < 0) FailExpected(what, word);
    return index;
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<double> number = ParseDouble(word);
    // Infinity and NaN are refused too.
    if (!number || !std::isfinite(*number)) FailExpected(what, word);
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number("a number of seconds");
    if (seconds < 0) FailExpected("a number of seconds", ToText(seconds));
    return seconds;
}

int Arguments::Count(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<int> count = ParseInt(word);
    if (!count || *count < 0) FailExpected(what, word);
    return *count;
}

std::string Arguments::Rest(std::string_view what) {
    if (IsEmpty()) FailExpected(what, "");
    // Leaves nothing behind, so End passes afterwards.
    return std::string(std::exchange(rest_, {}));
}

std::string Arguments::Phrase(std::string_view what) {
    // The quotes are dropped only if one pair encloses the whole rest. In "a" and "b" the second
    // quote comes too early, so the text is kept with its quotes.
    const bool quoted = rest_.size() >= 2 && rest_.front() == '"' && rest_.find('"', 1) == rest_.size() - 1;
    return quoted ? Word(what) : Rest(what);
}

// Splits at the last blank, without regard to quotes: "give apple 3" yields "3" and leaves "give
// apple". A single word is taken whole.
Arguments Arguments::TakeLast() {
    const std::size_t blank = rest_.find_last_of(kBlanks);
    const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
    const Arguments last(rest_.substr(start));
    rest_ = Trim(rest_.substr(0, start));
    return last;
}

void Arguments::End() const {
    if (!IsEmpty()) FailExpected("the end of the line", rest_);
}

Vec2 ParseScreenSize(std::string_view text) {
    constexpr int kLargest = 8192;
    const List<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, as does the height unless there are exactly two sides,
    // so the one range check below refuses them all.
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = sides.Count() == 2 ? ParseInt(sides[1]).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > kLargest) FailExpected("a size such as 540x960", text);
    return {width, height};
}

}  // namespace fm
