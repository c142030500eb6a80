/*
 * Opens table files and turns the current CSV row into attributes and, for a level table, into
 * record ids. `Open` appends `level` and then the owners' column, and `IdsOf` relies on that
 * order, whatever the order in the file. A row for a range of owners yields an id for each of
 * them.
 */
#include "state/config/loading/TableReader.h"

#include <fmt/core.h>

namespace fm::table_reading {
namespace {

constexpr int kMaxOwner = 99;

}  // namespace

CsvFile Open(std::string_view table, List<std::string_view> columns, const LevelKeys* keys) {
    if (keys) columns.push_back("level");
    if (keys && !keys->owners.empty()) columns.push_back(keys->owners);
    return CsvFile(fmt::format("tables/{}.csv", table), std::move(columns));
}

Attribute CellOf(const CsvFile& file, int column) {
    return {std::string(file.ColumnName(column)), file.Cell(column), file.Where()};
}

List<int> IdsOf(const CsvFile& file, int column, const LevelKeys& keys) {
    const Attribute levelCell = CellOf(file, column);
    int level = 0;
    ReadValue(levelCell, level);
    // A level of `stride` or more would land among the next owner's ids.
    if (level < 0 || level >= keys.stride) levelCell.Fail(fmt::format("must lie from 0 to {}", keys.stride - 1));
    if (keys.owners.empty()) return {level};

    const Attribute owners = CellOf(file, column + 1);
    // A lone "3" gives one part, which is then both first and last.
    const List<std::string> ends = Split(owners.value, '-');
    const std::optional<int> first = ParseInt(ends.front());
    const std::optional<int> last = ParseInt(ends.back());
    if (ends.Count() > 2 || !first || !last || *first > *last || *last > kMaxOwner) {
        owners.Fail("must be a number, or a range such as 0-10");
    }
    // With a stride of 10000, owners "0-2" at level 5 give 5, 10005 and 20005.
    List<int> ids;
    for (int owner = *first; owner <= *last; ++owner) ids.push_back(owner * keys.stride + level);
    return ids;
}

}  // namespace fm::table_reading
