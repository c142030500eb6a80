/*
 * Holds the numbers for training managers, with a row for each training level from 0 to 20, and
 * splits them into the columns of ManagerTrain. A reader picks the row by training level and the
 * column by quality.
 */
#include "state/config/builtin/ManagerTrain.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

struct Row {
    int exp2;
    int exp3;
    int exp4;
    // It grows by 0.05 a level, from 0 at level 0 to 1 at level 20, where bonuses are doubled.
    float ratio;
    int trainexp2;
    int trainexp3;
    int trainexp4;
};

// At level 0 a manager of quality 2 needs 20 experience, and using up another of quality 2 at
// level 0 gives 10, so two of them are enough. The experience needed goes by the quality of the
// manager being trained, the experience given by that of the one used up.
constexpr Row kTable[] = {
    {20, 40, 60, 0.0f, 10, 20, 30},
    {50, 100, 150, 0.05f, 20, 40, 60},
    {80, 160, 240, 0.1f, 40, 90, 130},
    {100, 200, 300, 0.15f, 80, 170, 250},
    {120, 240, 360, 0.2f, 130, 270, 400},
    {150, 300, 450, 0.25f, 190, 390, 580},
    {180, 360, 540, 0.3f, 270, 540, 810},
    {220, 450, 670, 0.35f, 360, 720, 1080},
    {270, 550, 820, 0.4f, 470, 945, 1410},
    {330, 660, 990, 0.45f, 610, 1220, 1830},
    {410, 830, 1240, 0.5f, 770, 1550, 2320},
    {490, 990, 1480, 0.55f, 980, 1965, 2940},
    {620, 1240, 1860, 0.6f, 1230, 2460, 3690},
    {750, 1500, 2250, 0.65f, 1540, 3080, 4620},
    {920, 1850, 2770, 0.7f, 1910, 3830, 5740},
    {1120, 2250, 3370, 0.75f, 2370, 4755, 7130},
    {1380, 2760, 4140, 0.8f, 2940, 5880, 8820},
    {1690, 3390, 5080, 0.85f, 3630, 7260, 10890},
    {2070, 4150, 6220, 0.9f, 4470, 8955, 13430},
    {2540, 5080, 7620, 0.95f, 5510, 11030, 16540},
    {3100, 6210, 9310, 1.0f, 6780, 13570, 20350},
};

}  // namespace

constexpr Array<int, ManagerTrain::kRows> ManagerTrain::level = RowNumbers<kRows>();
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::exp2 = ColumnOf(kTable, &Row::exp2);
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::exp3 = ColumnOf(kTable, &Row::exp3);
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::exp4 = ColumnOf(kTable, &Row::exp4);
constexpr Array<float, ManagerTrain::kRows> ManagerTrain::ratio = ColumnOf(kTable, &Row::ratio);
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::trainexp2 = ColumnOf(kTable, &Row::trainexp2);
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::trainexp3 = ColumnOf(kTable, &Row::trainexp3);
constexpr Array<int, ManagerTrain::kRows> ManagerTrain::trainexp4 = ColumnOf(kTable, &Row::trainexp4);

}  // namespace fm
