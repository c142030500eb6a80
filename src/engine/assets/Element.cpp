/*
 * Turns the text of attributes into typed values, and looks up, replaces and checks the attributes
 * of an element. Each reader either stores a value or throws through `Attribute::Fail`, which
 * gives the place in the file, so callers need no error codes. Vectors, choices and lists are cut
 * into words or pieces here, and single numbers and colours go to their own parsers. The name
 * lists that `Allow` checks against are split once per thread and kept.
 */
#include "engine/assets/Element.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/core.h>

namespace fm {
namespace {

// Unwraps a parsed value. `Fail` throws, so the dereference below it is reached only when there is
// a value.
template <class T>
T Expect(const Attribute& from, std::optional<T> value, std::string_view what) {
    if (!value) from.Fail(fmt::format("expected {}", what));
    return *value;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// As `Words`, but without copying them: every place and size of every asset is read so.
template <class Vector>
Vector ReadVector(const Attribute& from) {
    // These are views into `from.value`, so nothing is copied and they last as long as that
    // attribute does.
    std::array<std::string_view, Vector::length()> words;
    int count = 0;
    for (std::string_view rest = Trim(from.value); !rest.empty(); rest = Trim(rest)) {
        const auto end = static_cast<std::size_t>(std::ranges::find_if(rest, IsSpace) - rest.begin());
        // Surplus words are counted but not stored, which keeps the index in range. "1 2 3 4" read
        // as a `Vec3` stores three words, counts 4 and fails below.
        if (count < Vector::length()) words[count] = rest.substr(0, end);
        ++count;
        rest.remove_prefix(end);
    }
    // An empty value has a count of 0 and fails here too, so the remainder below never divides by
    // zero.
    if (count != 1 && count != Vector::length()) {
        from.Fail(fmt::format("expected {} numbers, or one for all", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        // With one word, `i % 1` is 0 for every component, so "2" read as a `Vec3` gives 2 2 2.
        // With a full set, `i % count` is just `i`.
        vector[i] = Expect(from, ParseFloat(words[i % count]), "numbers between spaces");
    }
    return vector;
}

/// The place of `word` among words that stand between single spaces, or -1.
int PlaceAmong(std::string_view words, std::string_view word) {
    // For "true" in "false true", the space is at 5, "false" differs, six characters are dropped,
    // and "true" then matches at place 1. At the last word `space` is npos, and `substr` takes all
    // that is left.
    for (int place = 0;; ++place) {
        const std::size_t space = words.find(' ');
        if (words.substr(0, space) == word) return place;
        if (space == std::string_view::npos) return -1;
        words.remove_prefix(space + 1);
    }
}

/// The words that stand between single spaces, as `PlaceAmong` sees them, by their length. Each element of every
/// model is checked against one of a few such lists, so each list is split once.
class WordList {
public:
    explicit WordList(std::string_view words) : text_(words) {
        // The words are cut from `text_`, not from the parameter, because the views must last as
        // long as the list.
        for (std::string_view rest = text_;;) {
            const std::size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            // The index is the word's length, so a word of 5 letters needs at least 6 buckets.
            if (byLength_.size() <= word.size()) byLength_.resize(word.size() + 1);
            byLength_[word.size()].push_back(word);
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
    }

    const std::string& Text() const { return text_; }

    bool Has(std::string_view word) const {
        if (word.size() >= byLength_.size()) return false;
        return std::ranges::any_of(byLength_[word.size()], [word](std::string_view each) {
            // The test for an empty word comes first because `word[0]` must not be read then.
            // Every entry in bucket 0 is empty, so it matches without a comparison.
            return word.empty() || (each[0] == word[0] && each == word);
        });
    }

private:
    std::string text_;
    // These are views into `text_`, so a list must stay where it was built. `WordsOf` holds each
    // one by pointer for that reason.
    std::vector<std::vector<std::string_view>> byLength_;
};

// The returned reference stays good while `known` is reordered or grows, since only the pointers
// move and no list is ever removed. Being thread-local, the lists need no lock.
const WordList& WordsOf(std::string_view words) {
    // The lists are few, and the one asked for last is mostly the one asked for next.
    thread_local std::vector<std::unique_ptr<WordList>> known;
    // Lists are matched by their text and not by address, so equal lists from different callers
    // share one entry.
    const auto found = std::ranges::find_if(known, [words](const auto& list) { return list->Text() == words; });
    if (found != known.end()) {
        std::iter_swap(found, known.begin());
        return *known.front();
    }
    known.insert(known.begin(), std::make_unique<WordList>(words));
    return *known.front();
}

}  // namespace

void Attribute::Fail(std::string_view problem) const {
    throw AssetError(where, fmt::format("{}=\"{}\": {}", name, value, problem));
}

void ReadValue(const Attribute& from, bool& value) {
    // The order of the two words matters: "false" is place 0 and "true" is place 1. Other text
    // fails in `ReadChoice`.
    value = ReadChoice(from, "false true") == 1;
}

void ReadValue(const Attribute& from, int& value) {
    value = Expect(from, ParseInt(from.value), "a whole number");
}

void ReadValue(const Attribute& from, std::int64_t& value) {
    value = Expect(from, ParseInt64(from.value), "a whole number");
}

void ReadValue(const Attribute& from, float& value) {
    value = Expect(from, ParseFloat(from.value), "a number");
}

void ReadValue(const Attribute& from, double& value) {
    value = Expect(from, ParseDouble(from.value), "a number");
}

void ReadValue(const Attribute& from, std::string& value) {
    value = from.value;
}

void ReadValue(const Attribute& from, Color& value) {
    value = Expect(from, Color::Parse(from.value), "a colour such as #RRGGBB");
}

void ReadValue(const Attribute& from, Vec2& value) {
    value = ReadVector<Vec2>(from);
}

void ReadValue(const Attribute& from, Vec3& value) {
    value = ReadVector<Vec3>(from);
}

void ReadValue(const Attribute& from, Vec4& value) {
    value = ReadVector<Vec4>(from);
}

// The result is an index into `names`, so for an enumeration the names must stand in the order of
// its values. Spaces around the value are ignored, but case counts.
int ReadChoice(const Attribute& from, std::string_view names) {
    const int place = PlaceAmong(names, Trim(from.value));
    if (place < 0) from.Fail(fmt::format("expected one of: {}", names));
    return place;
}

std::vector<Attribute> ReadItems(const Attribute& from) {
    std::vector<Attribute> items;
    for (const std::string& piece : Split(from.value, ',')) {
        // Blank pieces are dropped, so "a, ,b" gives two items. Each item keeps the attribute's
        // name and place, so a bad item is reported where the list was written.
        if (!Trim(piece).empty()) items.push_back({from.name, std::string(Trim(piece)), from.where});
    }
    return items;
}

// The pointer leads into `attributes`, so it must not be used after an attribute has been added or
// removed.
const Attribute* Element::Find(std::string_view name) const {
    // Every field of every component and shape is looked for so, mostly among names of a few letters.
    for (const Attribute& attribute : attributes) {
        if (attribute.name.size() != name.size() || (!name.empty() && attribute.name[0] != name[0])) continue;
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

const Attribute& Element::Require(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) Fail(fmt::format("\"{}\" is missing", name));
    return *attribute;
}

void Element::Set(Attribute attribute) {
    // A replaced attribute keeps its position in the list but takes the new value and the new
    // place, so later messages point to where the winning value was written.
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(std::move(attribute));
    } else {
        *found = std::move(attribute);
    }
}

void Element::Allow(std::string_view names) const {
    // With nothing to check, this skips the search for the list.
    if (attributes.empty()) return;
    const WordList& allowed = WordsOf(names);
    for (const Attribute& attribute : attributes) {
        if (!allowed.Has(attribute.name)) attribute.Fail(fmt::format("<{}> takes only: {}", tag, names));
    }
}

void Element::Fail(std::string_view problem) const {
    throw AssetError(where, fmt::format("<{}>: {}", tag, problem));
}

}  // namespace fm
