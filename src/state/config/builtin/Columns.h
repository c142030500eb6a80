#pragma once

#include <type_traits>

#include "engine/core/List.h"

namespace fm {

// A built-in table is written row by row, as people read it, and handed out column by column, as the game reads it.
// The compiler does the turning, so no table costs any time at start.

/// A column of `count` rows whose cells are `cell(row)`.
template <int count, class Cell>
constexpr auto MakeColumn(Cell cell) {
    Array<std::invoke_result_t<Cell, int>, count> column{};
    for (int row = 0; row < count; ++row) column[row] = cell(row);
    return column;
}

/// One field of every row.
template <class Row, std::size_t count, class Field>
constexpr auto ColumnOf(const Row (&rows)[count], Field Row::*field) {
    return MakeColumn<count>([&](int row) { return rows[row].*field; });
}

/// The row numbers, counted from `first`.
template <int count>
constexpr auto RowNumbers(int first = 0) {
    return MakeColumn<count>([first](int row) { return first + row; });
}

}  // namespace fm
