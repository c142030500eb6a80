#pragma once

#include <algorithm>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"

namespace fm {

/// The rows of one table, in ascending order of `id`.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::string_view file) : file_(file) {}

    int Count() const { return rows_.Count(); }
    bool IsEmpty() const { return rows_.empty(); }
    bool HasIndex(int index) const { return rows_.HasIndex(index); }

    /// The row at a position.
    const Row& operator[](int index) const { return rows_[index]; }

    /// The row with an id.
    Ptr<const Row> Find(int id) const {
        const auto found = std::ranges::lower_bound(rows_, id, {}, &Row::id);
        return found != rows_.end() && found->id == id ? &*found : nullptr;
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// The head of its file, for a message about the whole table.
    SourceLocation Where() const { return {file_, 1}; }
    /// The line that one of its rows came from.
    SourceLocation Where(const Row& row) const { return {file_, lines_[&row - rows_.data()]}; }

    /// For the loader, which sees to the order.
    void Append(Row row, int line) {
        rows_.push_back(std::move(row));
        lines_.push_back(line);
    }

private:
    std::string_view file_;
    List<Row> rows_;
    List<int> lines_;
};

}  // namespace fm
