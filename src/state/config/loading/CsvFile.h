#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/List.h"

namespace fm {

/// Reads a CSV asset row by row. Its first row names the columns. A cell that holds a comma stands in double quotes,
/// inside which a quote is written twice. A row is one line; blank lines and lines that begin with "#" are skipped.
/// Whatever is wrong is thrown as an `AssetError`.
class CsvFile {
public:
    /// The file must have exactly these columns, in any order.
    CsvFile(std::string_view path, List<std::string_view> columns);

    /// Moves to the next row, and tells whether there is one.
    bool NextRow();

    /// The current row's cell in a column, counted as they were given to the constructor.
    const std::string& Cell(int column) const { return cells_[places_[column]]; }
    std::string_view ColumnName(int column) const { return columns_[column]; }
    SourceLocation Where() const { return {file_.name, line_}; }

private:
    bool NextLine();
    void SplitCells(std::string_view line);
    std::string TakeQuoted(std::string_view& line) const;

    AssetFile file_;
    List<std::string_view> columns_;
    List<int> places_;
    List<std::string> cells_;
    std::size_t offset_ = 0;
    int line_ = 0;
};

}  // namespace fm
