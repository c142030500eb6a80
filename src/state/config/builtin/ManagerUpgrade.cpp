/*
 * Lists the price of each manager level in gems and experience and splits it into the columns of
 * ManagerUpgrade, which are read by level and quality.
 */
#include "state/config/builtin/ManagerUpgrade.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

struct Row {
    // The digit is the quality less 1, unlike in ManagerTrain, where it is the quality itself.
    int diamond1;
    int diamond2;
    int diamond3;
    int needExp;
};

// The first row asks 70 gems of a manager of quality 3, and 10 experience at any quality. Adding a
// row also raises the highest level, since kRows must grow with it.
constexpr Row kTable[] = {
    {40, 70, 100, 10},   {45, 80, 110, 20},   {45, 100, 120, 40},  {50, 100, 120, 80},  {50, 100, 120, 100},
    {55, 105, 125, 130}, {55, 105, 125, 150}, {60, 105, 130, 170}, {60, 105, 130, 190}, {60, 110, 135, 210},
    {65, 110, 140, 240}, {65, 110, 145, 260}, {65, 115, 150, 280}, {65, 115, 155, 300}, {65, 115, 160, 320},
    {70, 120, 165, 350}, {70, 120, 170, 370}, {70, 120, 175, 390}, {70, 125, 180, 410}, {70, 125, 185, 430},
    {75, 125, 190, 460}, {75, 130, 195, 480}, {75, 130, 200, 500}, {75, 130, 205, 520}, {75, 140, 210, 540},
    {80, 140, 215, 570}, {90, 140, 220, 590},
};

}  // namespace

constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::level = RowNumbers<kRows>();
constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::diamond1 = ColumnOf(kTable, &Row::diamond1);
constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::diamond2 = ColumnOf(kTable, &Row::diamond2);
constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::diamond3 = ColumnOf(kTable, &Row::diamond3);
constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::needExp = ColumnOf(kTable, &Row::needExp);
// Empty braces set each entry to 0.
constexpr Array<int, ManagerUpgrade::kRows> ManagerUpgrade::card = {};

}  // namespace fm
