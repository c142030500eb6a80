/*
 * Checks the tables compiled into the game for growth and agreement: the chain of main tasks has
 * to raise every level it names, and farm upgrades have to cost more with each level and each
 * farm. The two shape checks run at compile time, so a table that breaks them stops the build.
 */
#include <gtest/gtest.h>

#include "state/config/builtin/BtnShowState.h"
#include "state/config/builtin/LoginInfo.h"
#include "state/config/builtin/MainTask.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/builtin/UpgradeTroops.h"

namespace fm {
namespace {

static_assert(BtnShowState::Managerinterval[0][0] < BtnShowState::Managerinterval[0][1]);
static_assert(LoginInfo::RewardNum.Count() == LoginInfo::RewardType.Count());

TEST(MainTask, EachTaskHasTheTextOfItsType) {
    // The last world opens with a price level and then its new farm.
    EXPECT_EQ(MainTask::type[104], MainTask::kPriceLevel);
    EXPECT_EQ(MainTask::des[104], "209");
    EXPECT_EQ(MainTask::type[105], MainTask::kBuild);
    EXPECT_EQ(MainTask::des[105], "210");
    EXPECT_EQ(MainTask::des[103], "1034");
}

TEST(MainTask, TheChainOnlyEverAsksForMore) {
    // The level last asked for at each farm, indexed by farm id. Farm 0 is there from the start at
    // level 1.
    List<int> levels{1};
    int world = 1;
    for (int row = 0; row < MainTask::kRows; ++row) {
        SCOPED_TRACE(row);
        const int farm = MainTask::buildId[row];
        if (MainTask::type[row] == MainTask::kWorld) {
            EXPECT_EQ(MainTask::need[row], ++world);
        } else if (MainTask::type[row] == MainTask::kBuild) {
            // Farms are built in the order of their ids, and before a task names their level,
            // which would otherwise have no entry to compare with.
            EXPECT_EQ(farm, levels.Count());
            levels.push_back(1);
        } else {
            // The exchange stores the new level and returns the one before, so the same level
            // asked for twice at a farm fails.
            EXPECT_GT(MainTask::need[row], std::exchange(levels[farm], MainTask::need[row]));
        }
    }
    EXPECT_EQ(world, 9);
    EXPECT_EQ(levels.Count(), 11);
}

template <class Levels>
void ExpectCostsToRise() {
    for (int row = 0; row < Levels::kRows; ++row) {
        // A farm's first row is the level it starts with and is free, so it is not compared with
        // the last row of the farm before.
        if (row % Levels::kLevels == 0) {
            EXPECT_EQ(Levels::CostNum[row], 0) << row;
            continue;
        }
        EXPECT_GT(Levels::CostNum[row], Levels::CostNum[row - 1]) << row;
        // Farm 0 has no farm before it, and the row looked up below would be negative.
        if (Levels::FarmId[row] == 0) continue;
        EXPECT_GT(Levels::CostNum[row], Levels::CostNum[row - Levels::kLevels]) << row;
    }
}

TEST(FarmUpgrades, CostMoreWithEachLevelAndEachFarm) {
    ExpectCostsToRise<UpgradeOutput>();
    ExpectCostsToRise<UpgradeTroops>();
}

}  // namespace
}  // namespace fm
