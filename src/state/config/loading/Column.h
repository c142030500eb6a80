#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/assets/Element.h"
#include "state/config/loading/Curve.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

void ReadValue(const Attribute& from, CropType& value);
void ReadValue(const Attribute& from, AnimalType& value);
void ReadValue(const Attribute& from, CarType& value);
void ReadValue(const Attribute& from, StepActionType& value);
void ReadValue(const Attribute& from, TaskType& value);
void ReadValue(const Attribute& from, ShopGoodsState& value);
void ReadValue(const Attribute& from, ProductType& value);
void ReadValue(const Attribute& from, BuildType& value);
void ReadValue(const Attribute& from, AttributeType& value);

/// Ties a column of a file to a field of its record.
template <class Row>
struct Column {
    template <class Field>
    Column(std::string_view columnName, Field Row::*field)
        : name(columnName), read([field](const Attribute& cell, Row& row) { ReadValue(cell, row.*field); }) {
        if constexpr (std::is_floating_point_v<Field>) {
            blend = [field](Row& row, const Row& next, double part) {
                row.*field = static_cast<Field>(OnCurve(row.*field, next.*field, part));
            };
        }
    }

    std::string_view name;
    std::function<void(const Attribute& cell, Row& row)> read;
    /// Moves the field of `row` a part of the way to that of `next`. Whole numbers and texts have none, and hold.
    std::function<void(Row& row, const Row& next, double part)> blend;
};

template <class Row>
using Columns = List<Column<Row>>;

/// Each record declares its own in "RecordColumns.h".
template <class Row>
Columns<Row> ColumnsOf();

}  // namespace fm
