/*
 * Defines the chain of main tasks and splits it into the columns of MainTask. Most columns are
 * copied field by field from the rows, while the two text columns are worked out from each row's
 * type by TextsOf, so a row cannot carry a text that disagrees with its type. Entry n of every
 * column describes the same task. All of it is constant data fixed at compile time, with no state
 * and no order of calls to respect.
 */
#include "state/config/builtin/MainTask.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

// The table stands outside the class, where the constants would need the MainTask prefix in each
// row. These short names keep the rows readable and still follow the header if a value changes
// there.
constexpr int kPriceLevel = MainTask::kPriceLevel;
constexpr int kBuild = MainTask::kBuild;
constexpr int kWorld = MainTask::kWorld;

struct Row {
    int type;
    // Farms count from 0, so 10 is the eleventh farm. The 99 of a world task lies outside that
    // range and cannot be mistaken for a farm.
    int buildId;
    int need;
    int rewardType;
    // The first three rows pay coins: 500, 1500 and 4000. The later ones pay gems: 20 for building
    // a farm, 30 for a world, and 3 for a price level, or 4 once the task for world 8 is past.
    int rewardNum;
    int condition;
};

// Tasks are taken in row order, so the order keeps three rules. The build task of each farm from 1
// to 10 comes directly before that farm's first price task; farm 0 has no build task. The price
// levels asked of one farm rise from task to task, so a later task is not already met by an
// earlier one. The worlds go from 2 to 9 in steps of one. As an example, the first row asks for
// price level 50 on farm 0, pays 500 coins and shows its hint from 10 percent of progress.
constexpr Row kTable[] = {
    {kPriceLevel, 0, 50, 1, 500, 10},  {kPriceLevel, 0, 100, 1, 1500, 10}, {kPriceLevel, 0, 150, 1, 4000, 1},
    {kBuild, 1, 1, 2, 20, 1},          {kPriceLevel, 1, 100, 2, 3, 1},     {kPriceLevel, 0, 200, 2, 3, 1},
    {kPriceLevel, 1, 200, 2, 3, 1},    {kBuild, 2, 1, 2, 20, 1},           {kPriceLevel, 2, 100, 2, 3, 1},
    {kPriceLevel, 0, 300, 2, 3, 1},    {kPriceLevel, 1, 300, 2, 3, 1},     {kWorld, 99, 2, 2, 30, 1},
    {kPriceLevel, 2, 200, 2, 3, 1},    {kBuild, 3, 1, 2, 20, 10},          {kPriceLevel, 3, 100, 2, 3, 50},
    {kPriceLevel, 0, 400, 2, 3, 75},   {kPriceLevel, 3, 200, 2, 3, 75},    {kPriceLevel, 1, 400, 2, 3, 75},
    {kPriceLevel, 2, 300, 2, 3, 75},   {kPriceLevel, 0, 500, 2, 3, 75},    {kPriceLevel, 3, 300, 2, 3, 75},
    {kPriceLevel, 1, 500, 2, 3, 75},   {kBuild, 4, 1, 2, 20, 10},          {kPriceLevel, 4, 100, 2, 3, 50},
    {kPriceLevel, 2, 400, 2, 3, 75},   {kPriceLevel, 0, 600, 2, 3, 75},    {kPriceLevel, 3, 400, 2, 3, 75},
    {kPriceLevel, 1, 600, 2, 3, 75},   {kPriceLevel, 4, 150, 2, 3, 75},    {kPriceLevel, 2, 500, 2, 3, 75},
    {kPriceLevel, 0, 700, 2, 3, 75},   {kWorld, 99, 3, 2, 30, 10},         {kPriceLevel, 3, 450, 2, 3, 75},
    {kPriceLevel, 1, 700, 2, 3, 75},   {kPriceLevel, 4, 200, 2, 3, 75},    {kPriceLevel, 2, 600, 2, 3, 75},
    {kPriceLevel, 0, 750, 2, 3, 75},   {kPriceLevel, 3, 550, 2, 3, 75},    {kPriceLevel, 1, 800, 2, 3, 75},
    {kPriceLevel, 4, 300, 2, 3, 75},   {kBuild, 5, 1, 2, 20, 10},          {kPriceLevel, 5, 100, 2, 3, 50},
    {kPriceLevel, 2, 700, 2, 3, 75},   {kPriceLevel, 0, 850, 2, 3, 75},    {kPriceLevel, 5, 150, 2, 3, 75},
    {kPriceLevel, 3, 650, 2, 3, 75},   {kPriceLevel, 1, 900, 2, 3, 75},    {kPriceLevel, 5, 200, 2, 3, 75},
    {kPriceLevel, 4, 400, 2, 3, 75},   {kWorld, 99, 4, 2, 30, 10},         {kPriceLevel, 2, 800, 2, 3, 75},
    {kBuild, 6, 1, 2, 20, 10},         {kPriceLevel, 6, 100, 2, 3, 50},    {kPriceLevel, 0, 1050, 2, 3, 75},
    {kPriceLevel, 3, 800, 2, 3, 75},   {kPriceLevel, 6, 150, 2, 3, 75},    {kPriceLevel, 1, 1100, 2, 3, 75},
    {kPriceLevel, 5, 400, 2, 3, 75},   {kPriceLevel, 6, 200, 2, 3, 75},    {kWorld, 99, 5, 2, 30, 10},
    {kPriceLevel, 4, 650, 2, 3, 75},   {kBuild, 7, 1, 2, 20, 10},          {kPriceLevel, 7, 100, 2, 3, 50},
    {kPriceLevel, 2, 1100, 2, 3, 75},  {kPriceLevel, 0, 1300, 2, 3, 75},   {kPriceLevel, 7, 150, 2, 3, 75},
    {kPriceLevel, 3, 1050, 2, 3, 75},  {kPriceLevel, 1, 1350, 2, 3, 75},   {kPriceLevel, 7, 200, 2, 3, 75},
    {kPriceLevel, 5, 700, 2, 3, 75},   {kPriceLevel, 6, 500, 2, 3, 75},    {kWorld, 99, 6, 2, 30, 10},
    {kPriceLevel, 4, 1000, 2, 3, 75},  {kPriceLevel, 2, 1450, 2, 3, 75},   {kPriceLevel, 0, 1650, 2, 3, 75},
    {kWorld, 99, 7, 2, 30, 10},        {kPriceLevel, 3, 1400, 2, 3, 75},   {kBuild, 8, 1, 2, 20, 10},
    {kPriceLevel, 8, 100, 2, 3, 50},   {kPriceLevel, 1, 1750, 2, 3, 75},   {kPriceLevel, 7, 550, 2, 3, 75},
    {kPriceLevel, 8, 150, 2, 3, 75},   {kPriceLevel, 5, 1100, 2, 3, 75},   {kPriceLevel, 6, 900, 2, 3, 75},
    {kPriceLevel, 8, 200, 2, 3, 75},   {kPriceLevel, 4, 1400, 2, 3, 75},   {kPriceLevel, 2, 1800, 2, 3, 75},
    {kPriceLevel, 8, 250, 2, 3, 75},   {kPriceLevel, 0, 2000, 2, 3, 75},   {kWorld, 99, 8, 2, 30, 10},
    {kPriceLevel, 3, 1750, 2, 4, 75},  {kBuild, 9, 1, 2, 20, 10},          {kPriceLevel, 9, 100, 2, 4, 50},
    {kPriceLevel, 1, 2050, 2, 4, 75},  {kPriceLevel, 7, 900, 2, 4, 75},    {kPriceLevel, 9, 150, 2, 4, 75},
    {kPriceLevel, 5, 1450, 2, 4, 75},  {kPriceLevel, 6, 1250, 2, 4, 75},   {kPriceLevel, 9, 200, 2, 4, 75},
    {kPriceLevel, 4, 1700, 2, 4, 75},  {kPriceLevel, 2, 2100, 2, 4, 75},   {kPriceLevel, 9, 300, 2, 4, 75},
    {kPriceLevel, 8, 650, 2, 4, 75},   {kWorld, 99, 9, 2, 30, 10},         {kPriceLevel, 0, 2400, 2, 4, 75},
    {kBuild, 10, 1, 2, 20, 10},        {kPriceLevel, 10, 100, 2, 4, 50},   {kPriceLevel, 3, 2200, 2, 4, 75},
    {kPriceLevel, 1, 2500, 2, 4, 75},  {kPriceLevel, 7, 1400, 2, 4, 75},   {kPriceLevel, 5, 1900, 2, 4, 75},
    {kPriceLevel, 6, 1700, 2, 4, 75},  {kPriceLevel, 4, 2200, 2, 4, 75},   {kPriceLevel, 2, 2600, 2, 4, 75},
    {kPriceLevel, 9, 800, 2, 4, 75},   {kPriceLevel, 8, 1200, 2, 4, 75},   {kPriceLevel, 0, 2900, 2, 4, 75},
    {kPriceLevel, 10, 600, 2, 4, 75},  {kPriceLevel, 3, 2800, 2, 4, 75},   {kPriceLevel, 1, 3000, 2, 4, 75},
    {kPriceLevel, 7, 1900, 2, 4, 75},  {kPriceLevel, 5, 2400, 2, 4, 75},   {kPriceLevel, 6, 2200, 2, 4, 75},
    {kPriceLevel, 4, 2700, 2, 4, 75},  {kPriceLevel, 2, 3200, 2, 4, 75},   {kPriceLevel, 9, 1300, 2, 4, 75},
    {kPriceLevel, 8, 1700, 2, 4, 75},  {kPriceLevel, 0, 3400, 2, 4, 75},   {kPriceLevel, 10, 1100, 2, 4, 75},
    {kPriceLevel, 3, 3300, 2, 4, 75},  {kPriceLevel, 1, 3600, 2, 4, 75},   {kPriceLevel, 7, 2400, 2, 4, 75},
    {kPriceLevel, 5, 3000, 2, 4, 75},  {kPriceLevel, 6, 2800, 2, 4, 75},   {kPriceLevel, 4, 3300, 2, 4, 75},
    {kPriceLevel, 2, 3700, 2, 4, 75},  {kPriceLevel, 9, 1900, 2, 4, 75},   {kPriceLevel, 8, 2200, 2, 4, 75},
    {kPriceLevel, 0, 4000, 2, 4, 75},  {kPriceLevel, 10, 1600, 2, 4, 75},  {kPriceLevel, 3, 3800, 2, 4, 75},
    {kPriceLevel, 1, 4100, 2, 4, 75},  {kPriceLevel, 7, 3000, 2, 4, 75},   {kPriceLevel, 5, 3500, 2, 4, 75},
    {kPriceLevel, 6, 3300, 2, 4, 75},  {kPriceLevel, 4, 3800, 2, 4, 75},   {kPriceLevel, 2, 4200, 2, 4, 75},
    {kPriceLevel, 9, 2400, 2, 4, 75},  {kPriceLevel, 8, 2800, 2, 4, 75},   {kPriceLevel, 0, 4500, 2, 4, 75},
    {kPriceLevel, 10, 2200, 2, 4, 75}, {kPriceLevel, 3, 4400, 2, 4, 75},   {kPriceLevel, 1, 4600, 2, 4, 75},
    {kPriceLevel, 7, 3500, 2, 4, 75},  {kPriceLevel, 5, 4000, 2, 4, 75},   {kPriceLevel, 6, 3800, 2, 4, 75},
    {kPriceLevel, 4, 4300, 2, 4, 75},  {kPriceLevel, 2, 4800, 2, 4, 75},   {kPriceLevel, 9, 2900, 2, 4, 75},
    {kPriceLevel, 0, 5000, 2, 4, 75},
};

// The two ids have different types because the columns they fill do: des holds text ids as
// strings, destip as numbers.
struct Texts {
    std::string_view task;
    int hint;
};

/// The texts follow from the type, which decides the arguments that they are given.
constexpr Texts TextsOf(int row) {
    // The type alone decides, so farm and amount play no part. Row 3 is a build task and gets
    // "210" and 210, the same text for task and hint; row 0 is a price task and gets "209" with
    // the separate hint 1792.
    switch (kTable[row].type) {
        case kBuild: return {"210", 210};
        case kWorld: return {"1034", 1034};
        // This serves the price-level tasks. A row of type kCounted would also end here and be
        // given the price-level texts, so such a row needs a case of its own first.
        default: return {"209", 1792};
    }
}

}  // namespace

// The argument makes the ids start at 1, so a task's id is its row number plus 1: row 0 has id 1
// and row 159 has id 160.
constexpr Array<int, MainTask::kRows> MainTask::id = RowNumbers<kRows>(1);
constexpr Array<int, MainTask::kRows> MainTask::type = ColumnOf(kTable, &Row::type);
constexpr Array<int, MainTask::kRows> MainTask::buildId = ColumnOf(kTable, &Row::buildId);
constexpr Array<int, MainTask::kRows> MainTask::need = ColumnOf(kTable, &Row::need);
constexpr Array<int, MainTask::kRows> MainTask::rewardType = ColumnOf(kTable, &Row::rewardType);
constexpr Array<int, MainTask::kRows> MainTask::rewardNum = ColumnOf(kTable, &Row::rewardNum);
constexpr Array<int, MainTask::kRows> MainTask::condition = ColumnOf(kTable, &Row::condition);
// MakeColumn calls the function with a row number for each entry, which is how a column can be
// computed instead of copied. The view refers to a string literal, so it stays valid for the whole
// run.
constexpr Array<std::string_view, MainTask::kRows> MainTask::des =
    MakeColumn<kRows>([](int row) { return TextsOf(row).task; });
constexpr Array<int, MainTask::kRows> MainTask::destip = MakeColumn<kRows>([](int row) { return TextsOf(row).hint; });
// Empty braces leave each entry as an empty view, which is why the rows have no field for it.
constexpr Array<std::string_view, MainTask::kRows> MainTask::description = {};

}  // namespace fm
