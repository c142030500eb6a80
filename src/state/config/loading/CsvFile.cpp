/*
 * Reads a table from comma-separated text, one row at a time. The constructor loads the file,
 * takes the first line that is neither blank nor a comment as the header and matches it against
 * the wanted columns. Each NextRow then replaces the cells of the row before. Any mismatch throws
 * an AssetError, so a caller never gets a row with too few or too many cells.
 */
#include "state/config/loading/CsvFile.h"

#include <fmt/core.h>

namespace fm {
namespace {

/// Spreadsheets put this before a file that they save as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

AssetFile ReadFile(std::string_view path) {
    std::optional<AssetFile> file = Assets::Read(path);
    if (!file) throw AssetError({path, 1}, "the file is missing");
    return std::move(*file);
}

// Commas alone count as blank, as in an empty spreadsheet row. A comment may start with a quote
// because a spreadsheet quotes a cell that holds a comma.
bool IsBlankOrComment(std::string_view line) {
    return line.find_first_not_of(", \t") == std::string_view::npos || line.starts_with('#') || line.starts_with("\"#");
}

}  // namespace

CsvFile::CsvFile(std::string_view path, List<std::string_view> columns)
    : file_(ReadFile(path)), columns_(std::move(columns)) {
    if (file_.content.starts_with(kByteOrderMark)) offset_ = kByteOrderMark.size();
    if (!NextLine()) throw AssetError({file_.name, 1}, "there is no row that names the columns");

    for (const std::string& name : cells_) {
        if (!columns_.Contains(name)) throw AssetError(Where(), fmt::format("unknown column \"{}\"", name));
    }
    for (const std::string_view name : columns_) {
        // The header may list the columns in any order; this keeps the cell index for each wanted
        // column.
        places_.push_back(cells_.IndexOf(std::string(name)));
        if (places_.back() < 0) throw AssetError(Where(), fmt::format("the column \"{}\" is missing", name));
    }
    // By now every name is known and every wanted column is present, so a surplus cell must be a
    // repeat.
    if (cells_.Count() != columns_.Count()) throw AssetError(Where(), "a column is named twice");
}

bool CsvFile::NextRow() {
    if (!NextLine()) return false;
    if (cells_.Count() != columns_.Count()) {
        throw AssetError(Where(), fmt::format("{} cells for {} columns (a cell that holds a comma needs quotes)",
                                              cells_.Count(), columns_.Count()));
    }
    return true;
}

bool CsvFile::NextLine() {
    const std::string_view content = file_.content;
    while (offset_ < content.size()) {
        // On a last line without a newline, find gives npos and substr cuts the length at the end
        // of the content.
        std::string_view line = content.substr(offset_, content.find('\n', offset_) - offset_);
        offset_ += line.size() + 1;
        // Skipped lines count too, so that errors name the real line of the file.
        ++line_;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (IsBlankOrComment(line)) continue;
        SplitCells(line);
        return true;
    }
    return false;
}

void CsvFile::SplitCells(std::string_view line) {
    cells_.clear();
    while (true) {
        if (line.starts_with('"')) {
            cells_.push_back(TakeQuoted(line));
        } else {
            cells_.emplace_back(line.substr(0, line.find(',')));
            line.remove_prefix(cells_.back().size());
        }
        // An empty rest ends the row only after a cell was taken, so "a," gives two cells, the
        // second one empty.
        if (line.empty()) return;
        if (!line.starts_with(',')) throw AssetError(Where(), "a comma must follow a closing quote");
        line.remove_prefix(1);
    }
}

std::string CsvFile::TakeQuoted(std::string_view& line) const {
    std::string cell;
    while (true) {
        // The search starts at 1 to step over the opening quote. In "a""b" the first round takes
        // a, the doubled quote adds one quote mark, and its second half then serves as the opening
        // quote for b.
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) throw AssetError(Where(), "a quote is not closed on its line");
        cell += line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (!line.starts_with('"')) return cell;
        cell += '"';
    }
}

}  // namespace fm
