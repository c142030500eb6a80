/*
 * Builds the output level table for 11 farms of 19 levels, 209 rows, at compile time. What a level
 * yields is the same on all farms, so it is written once in kLevelTable and repeated through
 * ForEveryFarm; only the costs have a line for each farm. Every column splits its row number the
 * same way: the quotient by kLevels is the farm and the remainder is the level.
 */
#include "state/config/builtin/UpgradeOutput.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

constexpr int kLevels = UpgradeOutput::kLevels;

struct Level {
    int Farmer1;
    int Farmer2;
    int Farmer3;
    int Farmer4;
    int Farmer5;
    int Output;
    float CropScale;
    int PersonNum;
};

// Three rules tie the numbers of a line together. Output is the sum of the five Farmer values and
// equals level + 1, and PersonNum counts the Farmer values above 0. At level 6, 4 + 2 + 1 gives 7
// with 3 persons. The size is fixed, so a forgotten line would compile and leave a last level of
// zeros.
constexpr Level kLevelTable[kLevels] = {
    {1, 0, 0, 0, 0, 1, 1.0f, 1},  {2, 0, 0, 0, 0, 2, 1.0f, 1},  {3, 0, 0, 0, 0, 3, 1.0f, 1},
    {4, 0, 0, 0, 0, 4, 1.0f, 1},  {4, 1, 0, 0, 0, 5, 1.0f, 2},  {4, 2, 0, 0, 0, 6, 1.1f, 2},
    {4, 2, 1, 0, 0, 7, 1.1f, 3},  {4, 2, 2, 0, 0, 8, 1.1f, 3},  {4, 2, 2, 1, 0, 9, 1.1f, 4},
    {4, 2, 2, 2, 0, 10, 1.1f, 4}, {4, 2, 2, 2, 1, 11, 1.2f, 5}, {4, 2, 2, 2, 2, 12, 1.2f, 5},
    {4, 3, 2, 2, 2, 13, 1.2f, 5}, {4, 3, 3, 2, 2, 14, 1.2f, 5}, {4, 3, 3, 3, 2, 15, 1.2f, 5},
    {4, 3, 3, 3, 3, 16, 1.3f, 5}, {4, 4, 3, 3, 3, 17, 1.3f, 5}, {4, 4, 4, 3, 3, 18, 1.3f, 5},
    {4, 4, 4, 4, 3, 19, 1.3f, 5},
};

/// The coins for reaching each level, a row for each farm.
constexpr double kCosts[][kLevels] = {
    {0, 20, 50, 90, 360, 1200, 3600, 14000, 110000, 1.9e6, 1.5e7, 6.5e7, 2.6e8, 2.9e9, 2.1e11, 1.3e15, 2.9e19,
     2.78724e27, 3.62527e27},
    {0, 2000, 4200, 8600, 22000, 49000, 110000, 270000, 670000, 2.8e6, 2.2e7, 9.8e7, 4.5e8, 4.4e9, 3.2e11, 2e15, 4.4e19,
     4.2e27, 7.1e27},
    {0, 20000, 59000, 120000, 320000, 690000, 1.5e6, 3.8e6, 9.4e6, 2.8e7, 1.6e8, 1e9, 6.3e9, 4e10, 1.6e12, 3e15, 6.6e19,
     6.3e27, 6.3e28},
    {0, 200000, 470000, 960000, 2.5e6, 5.5e6, 1.2e7, 3e7, 7.5e7, 2.2e8, 1.3e9, 7.9e9, 5e10, 3.2e11, 1.3e13, 4.5e15,
     9.9e19, 9.5e27, 5e29},
    {0, 3e7, 5.9e7, 1.2e8, 3.2e8, 6.9e8, 1.5e9, 3.8e9, 9.4e9, 2.8e10, 1.6e11, 1e12, 6.3e12, 4e13, 1.6e15, 6.3e16,
     6.3e20, 1.4e28, 6.3e31},
    {0, 5e8, 2.6e9, 5.4e9, 1.4e10, 3.1e10, 6.7e10, 1.7e11, 4.2e11, 1.3e12, 7.1e12, 4.5e13, 2.8e14, 1.8e15, 7.1e16,
     2.8e18, 2.8e22, 2.1e28, 2.8e33},
    {0, 6e10, 1.5e11, 3.1e11, 7.9e11, 1.7e12, 3.8e12, 9.4e12, 2.4e13, 7.1e13, 4e14, 2.5e15, 1.6e16, 1e17, 4e18, 1.6e20,
     1.6e24, 3.2e28, 1.6e35},
    {0, 8e12, 1.5e13, 3.1e13, 7.9e13, 1.7e14, 3.8e14, 9.4e14, 2.4e15, 7.1e15, 4e16, 2.5e17, 1.6e18, 1e19, 4e20, 1.6e22,
     1.6e26, 1.6e30, 1.6e37},
    {0, 7e16, 1.3e17, 2.7e17, 7.1e17, 1.5e18, 3.3e18, 8.4e18, 2.1e19, 6.3e19, 3.5e20, 2.2e21, 1.4e22, 8.9e22, 3.5e24,
     1.4e26, 1.4e30, 1.4e34, 1.4e41},
    {0, 2e19, 4.2e19, 8.6e19, 2.2e20, 4.9e20, 1.1e21, 2.7e21, 6.7e21, 2e22, 1.1e23, 7.1e23, 4.5e24, 2.8e25, 1.1e27,
     4.5e28, 4.5e32, 4.5e36, 4.5e43},
    {0, 3.343e22, 5.7e22, 1.1e23, 2.8e23, 6.1e23, 1.3e24, 3.3e24, 8.4e24, 2.5e25, 1.4e26, 8.9e26, 5.6e27, 3.5e28,
     1.4e30, 5.6e31, 5.6e35, 5.6e39, 2.53e44},
};

// Repeats one member of kLevelTable for every farm. Rows 2, 21 and 40 all have remainder 2, so
// each reads the third line. Field is deduced from the member, which lets the same code fill int
// and float columns.
template <class Field>
constexpr auto ForEveryFarm(Field Level::*field) {
    return MakeColumn<UpgradeOutput::kRows>([field](int row) { return kLevelTable[row % kLevels].*field; });
}

}  // namespace

// This starts again at 0 for each farm, so it does not identify a row without FarmId.
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Id = MakeColumn<kRows>([](int row) { return row % kLevels; });
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::FarmId =
    MakeColumn<kRows>([](int row) { return row / kLevels; });
// Row 40 is farm 2 at level 2 and reads kCosts[2][2], 59000. Level 0 costs nothing on any farm.
// The highest costs, such as 2.53e44, are beyond the range of a float. A farm line with too few
// numbers would compile and end in levels that cost 0, whereas a missing farm line stops the
// build.
constexpr Array<double, UpgradeOutput::kRows> UpgradeOutput::CostNum =
    MakeColumn<kRows>([](int row) { return kCosts[row / kLevels][row % kLevels]; });
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Farmer1 = ForEveryFarm(&Level::Farmer1);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Farmer2 = ForEveryFarm(&Level::Farmer2);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Farmer3 = ForEveryFarm(&Level::Farmer3);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Farmer4 = ForEveryFarm(&Level::Farmer4);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Farmer5 = ForEveryFarm(&Level::Farmer5);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::Output = ForEveryFarm(&Level::Output);
constexpr Array<float, UpgradeOutput::kRows> UpgradeOutput::CropScale = ForEveryFarm(&Level::CropScale);
constexpr Array<int, UpgradeOutput::kRows> UpgradeOutput::PersonNum = ForEveryFarm(&Level::PersonNum);

}  // namespace fm
