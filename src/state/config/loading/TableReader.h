#pragma once

#include <map>
#include <string_view>

#include "state/config/Table.h"
#include "state/config/loading/Column.h"
#include "state/config/loading/CsvFile.h"

namespace fm {

/// How a level table's ids are made: owner x `stride` + level.
struct LevelKeys {
    /// The column that names a row's owners, as "3" or "0-10". Empty if the table has no owners.
    std::string_view owners;
    int stride = 0;
};

namespace table_reading {

/// Opens the table's file, with the columns of `keys` after those given.
CsvFile Open(std::string_view table, List<std::string_view> columns, const LevelKeys* keys);
Attribute CellOf(const CsvFile& file, int column);
/// The ids that the current row stands for. Its key columns begin at `column`.
List<int> IdsOf(const CsvFile& file, int column, const LevelKeys& keys);

template <class Row>
List<std::string_view> NamesOf(const Columns<Row>& columns) {
    List<std::string_view> names;
    for (const Column<Row>& column : columns) names.push_back(column.name);
    return names;
}

template <class Row>
Row RowOf(const CsvFile& file, const Columns<Row>& columns) {
    Row row;
    for (int i = 0; i < columns.Count(); ++i) columns[i].read(CellOf(file, i), row);
    return row;
}

template <class Row>
void SetKey(Row& row, int id, const LevelKeys& keys) {
    row.id = id;
    if constexpr (requires { row.level; }) row.level = id % keys.stride;
}

}  // namespace table_reading

/// Reads `assets/tables/<name>.csv`, a line for each row.
template <class Row>
Table<Row> ReadTable(std::string_view name) {
    const Columns<Row> columns = ColumnsOf<Row>();
    CsvFile file = table_reading::Open(name, table_reading::NamesOf(columns), nullptr);
    Table<Row> table(file.Where().file);
    while (file.NextRow()) {
        Row row = table_reading::RowOf(file, columns);
        if (!table.IsEmpty() && row.id <= table[table.Count() - 1].id) {
            throw AssetError(file.Where(), "each id must be greater than the one before");
        }
        table.Append(std::move(row), file.Where().line);
    }
    return table;
}

/// Reads the levels that a level table's file spells out.
template <class Row>
Table<Row> ReadKeyLevels(std::string_view name, const LevelKeys& keys) {
    const Columns<Row> columns = ColumnsOf<Row>();
    CsvFile file = table_reading::Open(name, table_reading::NamesOf(columns), &keys);
    std::map<int, std::pair<Row, int>> rowsAndLines;
    while (file.NextRow()) {
        Row row = table_reading::RowOf(file, columns);
        for (const int id : table_reading::IdsOf(file, columns.Count(), keys)) {
            table_reading::SetKey(row, id, keys);
            if (!rowsAndLines.try_emplace(id, row, file.Where().line).second) {
                throw AssetError(file.Where(), "this level is given twice");
            }
        }
    }
    Table<Row> table(file.Where().file);
    for (auto& [id, entry] : rowsAndLines) table.Append(std::move(entry.first), entry.second);
    return table;
}

/// Reads a level table and fills in the levels between those of its file.
template <class Row>
Table<Row> ReadLevelTable(std::string_view name, const LevelKeys& keys) {
    const Columns<Row> columns = ColumnsOf<Row>();
    const Table<Row> given = ReadKeyLevels<Row>(name, keys);
    Table<Row> table(given.Where().file);
    for (int i = 0; i < given.Count(); ++i) {
        const Row& from = given[i];
        table.Append(from, given.Where(from).line);
        if (!given.HasIndex(i + 1) || given[i + 1].id / keys.stride != from.id / keys.stride) continue;

        const Row& to = given[i + 1];
        for (int id = from.id + 1; id < to.id; ++id) {
            Row row = from;
            table_reading::SetKey(row, id, keys);
            for (const Column<Row>& column : columns) {
                if (column.blend) column.blend(row, to, PartOfWay(from.id, to.id, id));
            }
            table.Append(std::move(row), given.Where(from).line);
        }
    }
    return table;
}

}  // namespace fm
