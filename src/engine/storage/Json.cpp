#include "engine/storage/Json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace fm {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any record, and shallow enough for the stack.
constexpr int kMaxDepth = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return {document.get<bool>()};
    if (document.is_string()) return {document.get<std::string>()};
    if (document.is_number()) {
        constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
        // The parser holds 5 as unsigned too, so size decides: 5 becomes an `int64_t`, while
        // 9223372036854775808, one above the largest, becomes a double and may lose digits.
        const bool tooLarge = document.is_number_unsigned() && document.get<std::uint64_t>() > kLargest;
        if (document.is_number_float() || tooLarge) return {document.get<double>()};
        return {document.get<std::int64_t>()};
    }
    if (document.is_array()) {
        Json::Items items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return {std::move(items)};
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [name, member] : document.items()) members.emplace_back(name, FromDocument(member));
        return {std::move(members)};
    }
    return {};
}

struct ToDocument {
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }
    Document operator()(const Json::Items& items) const {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value));
        return array;
    }
    Document operator()(const Json::Members& members) const {
        Document object = Document::object();
        // Assigning by name means that of two members with the same name the later value wins, at
        // the earlier one's place.
        for (const auto& [name, member] : members) object[name] = std::visit(*this, member.value);
        return object;
    }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    // With `false`, bad text gives a discarded document instead of an exception. The flag is
    // checked as well, because a refused inner value is merely dropped and the rest could pass for
    // sound.
    const Document document = Document::parse(text, watchDepth, false);
    if (document.is_discarded() || tooDeep) return std::nullopt;
    return FromDocument(document);
}

std::string Json::ToString() const {
    // Bytes that are not UTF-8 become replacement characters; the default handler would throw.
    return std::visit(ToDocument{}, value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const Members* members = As<Members>();
    if (!members) return nullptr;
    for (const auto& [memberName, member] : *members) {
        if (memberName == name) return &member;
    }
    return nullptr;
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace fm
