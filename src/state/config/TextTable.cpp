/*
 * Loads the texts into one sorted list and finds them by binary search. Loading checks each id,
 * sorts, and then looks for equal neighbours, which only the sort brings together; finding relies
 * on that same order.
 */
#include "state/config/TextTable.h"

#include <fmt/core.h>

#include "state/config/loading/CsvFile.h"

namespace fm {
namespace {

bool IsTextId(std::string_view id) {
    return !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view IdOf(const TextConfig& row) {
    return row.id;
}

}  // namespace

std::string_view TextConfig::In(Language language) const {
    switch (language) {
        case Language::Chinese: return chinese;
        case Language::ChineseTraditional: return tradeChinese;
        case Language::English: return english;
        case Language::Japanese: return japanese;
        case Language::Korean: return korean;
        default: return {};
    }
}

TextTable TextTable::Load() {
    CsvFile file("texts/texts.csv", {"id", "english", "chinese", "tradeChinese", "japanese", "korean"});
    TextTable table;
    while (file.NextRow()) {
        const std::string& id = file.Cell(0);
        if (!IsTextId(id)) throw AssetError(file.Where(), fmt::format("the text id \"{}\" is not a number", id));
        // The file has English before the Chinese columns and the struct has it after them, so
        // cells 1 to 3 are taken out of turn.
        table.rows_.push_back({.id = id,
                               .chinese = file.Cell(2),
                               .tradeChinese = file.Cell(3),
                               .english = file.Cell(1),
                               .japanese = file.Cell(4),
                               .korean = file.Cell(5),
                               .where = file.Where()});
    }

    // Ids compare as strings, so "10" stands before "9", and `Find` must compare the same way. The
    // sort is stable, so of two equal ids the one higher in the file comes first and the error
    // points at the later one.
    std::ranges::stable_sort(table.rows_, {}, IdOf);
    const auto first = std::ranges::adjacent_find(table.rows_, {}, IdOf);
    if (first != table.rows_.end()) {
        throw AssetError(std::next(first)->where,
                         fmt::format("text {} is already on line {}", first->id, first->where.line));
    }
    return table;
}

Ptr<const TextConfig> TextTable::Find(std::string_view id) const {
    const auto found = std::ranges::lower_bound(rows_, id, {}, IdOf);
    return found != rows_.end() && found->id == id ? &*found : nullptr;
}

}  // namespace fm
