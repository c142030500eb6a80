/*
 * Lists the managers that can be hired, one row each, and splits the rows into the columns of
 * ManagerExcel. A reader takes a row number and looks it up in whichever columns it needs, so all
 * columns must keep the same row order. The three skills of a manager are spread over four small
 * arrays that share one index.
 */
#include "state/config/builtin/ManagerExcel.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

struct Row {
    int id;
    std::string_view name;
    int icon;
    std::string_view modelName;
    int quality;
    // The entries must be split at the commas and not read digit by digit: "1,2" means farms 0 and
    // 1, but "11" is the single farm 10.
    std::string_view expertise;
    // Entry k of this array and of the next three describes skill k. For row 0, skill 0 adds to
    // card 40, with 20 as its base and 10 more for each star, so two stars make 40. The same card
    // may appear more than once: the skills of row 7 all add to card 40, with bases of 20, 10 and
    // 10.
    Array<int, 3> attribute1;
    Array<int, 3> attribute2;
    Array<int, 3> attribute3;
    // Each row has 1, 2 and 4, so the skills start to count at levels 0, 1 and 3.
    Array<int, 3> unlock;
    int rebirth;
    // Weights only matter relative to each other: among the same candidates, a manager with 1000
    // is ten times as likely as one with 100.
    int refresh;
    int cost;
    int ad;
    // It is 1 except in row 31, whose 27 equals the number of rows in ManagerUpgrade.
    int grade;
};

// Stored cards and GrowBag::Manager refer to managers by row number, so rows must not be moved or
// removed, and new ones belong at the end. The id equals the row number only up to row 31; the
// last two rows, 32 and 33, have ids 101 and 201, so an id must not be used as an index.
constexpr Row kTable[] = {
    {0, "1515", 1, "manager4", 3, "1,2", {40, 2, 7}, {20, 5, 2}, {10, 2, 1}, {1, 2, 4}, 1, 100, 50, 1, 1},
    {1, "1516", 0, "manager6", 3, "2,3", {40, 33, 5}, {20, 5, 2}, {10, 2, 1}, {1, 2, 4}, 1, 100, 50, 1, 1},
    {2, "1517", 7, "manager0", 3, "3,4", {40, 30, 31}, {20, 5, 2}, {10, 2, 1}, {1, 2, 4}, 1, 100, 50, 1, 1},
    {3, "1518", 9, "manager1", 3, "5,6", {40, 35, 32}, {20, 2, 2}, {10, 1, 1}, {1, 2, 4}, 2, 100, 50, 1, 1},
    {4, "1519", 3, "manager2", 3, "7,8", {40, 33, 39}, {20, 5, 2}, {10, 2, 1}, {1, 2, 4}, 3, 100, 50, 1, 1},
    {5, "1520", 5, "manager3", 3, "9,10", {40, 30, 38}, {20, 5, 5}, {10, 2, 2}, {1, 2, 4}, 5, 100, 50, 1, 1},
    {6, "1521", 10, "manager5", 3, "11", {40, 2, 39}, {20, 5, 2}, {10, 2, 1}, {1, 2, 4}, 6, 100, 50, 1, 1},
    {7, "1522", 19, "manager7", 3, "0", {40, 40, 40}, {20, 10, 10}, {10, 5, 5}, {1, 2, 4}, 1, 1, 50, 1, 1},
    {8, "1523", 1, "manager4", 4, "1,2", {40, 2, 7}, {40, 10, 4}, {30, 5, 2}, {1, 2, 4}, 3, 3, 100, 1, 1},
    {9, "1524", 0, "manager6", 4, "2,3", {40, 33, 5}, {40, 10, 4}, {30, 5, 2}, {1, 2, 4}, 3, 3, 100, 1, 1},
    {10, "1525", 7, "manager0", 4, "3,4", {40, 30, 31}, {40, 10, 4}, {30, 5, 2}, {1, 2, 4}, 3, 3, 100, 1, 1},
    {11, "1526", 9, "manager1", 4, "5,6", {40, 35, 32}, {40, 4, 4}, {30, 2, 2}, {1, 2, 4}, 3, 3, 100, 0, 1},
    {12, "1527", 3, "manager2", 4, "7,8", {40, 33, 39}, {40, 10, 4}, {30, 5, 2}, {1, 2, 4}, 3, 3, 100, 0, 1},
    {13, "1528", 5, "manager3", 4, "9,10", {40, 30, 38}, {40, 10, 10}, {30, 5, 5}, {1, 2, 4}, 5, 3, 100, 0, 1},
    {14, "1529", 10, "manager5", 4, "11", {40, 2, 39}, {40, 10, 4}, {30, 5, 2}, {1, 2, 4}, 6, 3, 100, 0, 1},
    {15, "1530", 19, "manager7", 4, "0", {40, 40, 40}, {40, 20, 20}, {30, 10, 10}, {1, 2, 4}, 3, 1, 100, 0, 1},
    {16, "1693", 2, "npc2", 3, "0", {1, 1, 1}, {2, 2, 2}, {1, 1, 1}, {1, 2, 4}, 1, 1, 50, 1, 1},
    {17, "1694", 20, "npc3", 2, "1", {2, 40, 36}, {3, 10, 5}, {1, 5, 5}, {1, 2, 4}, 1, 1000, 30, 0, 1},
    {18, "1695", 15, "npc4", 2, "2", {38, 37, 5}, {5, 2, 2}, {5, 1, 1}, {1, 2, 4}, 1, 1000, 30, 0, 1},
    {19, "1696", 13, "npc5", 2, "3", {40, 2, 39}, {10, 3, 2}, {5, 1, 1}, {1, 2, 4}, 1, 1000, 30, 0, 1},
    {20, "1697", 4, "npc6", 2, "4", {30, 36, 40}, {3, 5, 10}, {1, 5, 5}, {1, 2, 4}, 2, 1000, 30, 0, 1},
    {21, "1698", 6, "npc7", 3, "0", {35, 35, 35}, {2, 2, 2}, {1, 1, 1}, {1, 2, 4}, 1, 1, 50, 1, 1},
    {22, "1699", 21, "npc8", 3, "0", {40, 39, 39}, {10, 3, 3}, {5, 1, 1}, {1, 2, 4}, 1, 1, 50, 1, 1},
    {23, "1700", 16, "npc2", 2, "5", {38, 30, 40}, {5, 3, 10}, {5, 1, 5}, {1, 2, 4}, 2, 1000, 30, 0, 1},
    {24, "1701", 17, "npc3", 2, "6", {2, 40, 5}, {3, 10, 2}, {1, 5, 1}, {1, 2, 4}, 3, 1000, 30, 0, 1},
    {25, "1702", 18, "npc4", 2, "7", {38, 40, 36}, {5, 10, 5}, {5, 5, 5}, {1, 2, 4}, 3, 1000, 30, 0, 1},
    {26, "1703", 21, "npc5", 3, "0", {33, 33, 33}, {5, 10, 15}, {2, 4, 6}, {1, 2, 4}, 1, 1, 50, 1, 1},
    {27, "1704", 14, "npc6", 2, "8", {30, 2, 38}, {3, 5, 5}, {1, 2, 2}, {1, 2, 4}, 3, 1000, 30, 0, 1},
    {28, "1707", 8, "manager0", 4, "0", {40, 0, 0}, {40, 2, 2}, {30, 1, 1}, {1, 2, 4}, 1, 1, 100, 1, 1},
    {29, "1708", 11, "manager1", 4, "0", {40, 5, 5}, {40, 2, 2}, {30, 1, 1}, {1, 2, 4}, 1, 1, 100, 1, 1},
    {30, "1709", 12, "manager2", 4, "0", {40, 30, 30}, {40, 3, 5}, {30, 1, 2}, {1, 2, 4}, 1, 1, 100, 1, 1},
    {31, "1742", 1, "manager4", 4, "0", {40, 5, 1}, {30, 1, 1}, {30, 1, 1}, {1, 2, 4}, 1, 0, 1000, 0, 27},
    {101, "1920", 1, "manager4", 3, "0", {41, 2, 6}, {20, 20, 10}, {10, 2, 1}, {1, 2, 4}, 1, 0, 1, 0, 1},
    {201, "1938", 1, "manager4", 3, "0", {42, 43, 41}, {20, 20, 10}, {10, 2, 1}, {1, 2, 4}, 1, 0, 1, 0, 1},
};

}  // namespace

constexpr Array<int, ManagerExcel::kRows> ManagerExcel::id = ColumnOf(kTable, &Row::id);
constexpr Array<std::string_view, ManagerExcel::kRows> ManagerExcel::name = ColumnOf(kTable, &Row::name);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::icon = ColumnOf(kTable, &Row::icon);
// Several managers share a figure, such as "manager4" in rows 0 and 8, so it does not identify a
// manager.
constexpr Array<std::string_view, ManagerExcel::kRows> ManagerExcel::modelName = ColumnOf(kTable, &Row::modelName);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::quality = ColumnOf(kTable, &Row::quality);
constexpr Array<std::string_view, ManagerExcel::kRows> ManagerExcel::expertise = ColumnOf(kTable, &Row::expertise);
constexpr Array<Array<int, 3>, ManagerExcel::kRows> ManagerExcel::attribute1 = ColumnOf(kTable, &Row::attribute1);
constexpr Array<Array<int, 3>, ManagerExcel::kRows> ManagerExcel::attribute2 = ColumnOf(kTable, &Row::attribute2);
constexpr Array<Array<int, 3>, ManagerExcel::kRows> ManagerExcel::attribute3 = ColumnOf(kTable, &Row::attribute3);
constexpr Array<Array<int, 3>, ManagerExcel::kRows> ManagerExcel::unlock = ColumnOf(kTable, &Row::unlock);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::rebirth = ColumnOf(kTable, &Row::rebirth);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::refresh = ColumnOf(kTable, &Row::refresh);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::cost = ColumnOf(kTable, &Row::cost);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::ad = ColumnOf(kTable, &Row::ad);
constexpr Array<int, ManagerExcel::kRows> ManagerExcel::grade = ColumnOf(kTable, &Row::grade);

}  // namespace fm
