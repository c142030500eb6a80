#include "engine/assets/Element.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace fm {
namespace {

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
    std::array<std::string_view, Vector::length()> words;
    int count = 0;
    for (std::string_view rest = Trim(from.value); !rest.empty(); rest = Trim(rest)) {
        const auto end = static_cast<std::size_t>(std::ranges::find_if(rest, IsSpace) - rest.begin());
        if (count < Vector::length()) words[count] = rest.substr(0, end);
        ++count;
        rest.remove_prefix(end);
    }
    if (count != 1 && count != Vector::length()) {
        from.Fail(fmt::format("expected {} numbers, or one for all", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = Expect(from, ParseFloat(words[i % count]), "numbers between spaces");
    }
    return vector;
}

/// The place of `word` among words that stand between single spaces, or -1.
int PlaceAmong(std::string_view words, std::string_view word) {
    for (int place = 0;; ++place) {
        const std::size_t space = words.find(' ');
        if (words.substr(0, space) == word) return place;
        if (space == std::string_view::npos) return -1;
        words.remove_prefix(space + 1);
    }
}

/// Whether `word` is one of the words that stand between single spaces: a quicker `PlaceAmong(...) >= 0`.
bool IsAmong(std::string_view words, std::string_view word) {
    if (word.empty() || word.find(' ') != std::string_view::npos) return PlaceAmong(words, word) >= 0;
    for (std::size_t at = 0; (at = words.find(word, at)) != std::string_view::npos; ++at) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

void Attribute::Fail(std::string_view problem) const {
    throw AssetError(where, fmt::format("{}=\"{}\": {}", name, value, problem));
}

void ReadValue(const Attribute& from, bool& value) {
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

int ReadChoice(const Attribute& from, std::string_view names) {
    const int place = PlaceAmong(names, Trim(from.value));
    if (place < 0) from.Fail(fmt::format("expected one of: {}", names));
    return place;
}

std::vector<Attribute> ReadItems(const Attribute& from) {
    std::vector<Attribute> items;
    for (const std::string& piece : Split(from.value, ',')) {
        if (!Trim(piece).empty()) items.push_back({from.name, std::string(Trim(piece)), from.where});
    }
    return items;
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) Fail(fmt::format("\"{}\" is missing", name));
    return *attribute;
}

void Element::Set(Attribute attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(std::move(attribute));
    } else {
        *found = std::move(attribute);
    }
}

void Element::Allow(std::string_view names) const {
    for (const Attribute& attribute : attributes) {
        if (!IsAmong(names, attribute.name)) attribute.Fail(fmt::format("<{}> takes only: {}", tag, names));
    }
}

void Element::Fail(std::string_view problem) const {
    throw AssetError(where, fmt::format("<{}>: {}", tag, problem));
}

}  // namespace fm
