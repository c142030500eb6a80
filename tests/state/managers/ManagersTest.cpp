/*
 * Checks what managers add to farms, and how they are trained, raised, removed and stored. IGame
 * keeps them in parallel lists (managerId, managerLv, managerLvTrain, managerTrainExp,
 * managerPower) that share an index in the order the managers were got, and managerWorking maps a
 * farm to such an index. GetManager and GetManagerMax take a manager's id, while the working,
 * training and removal calls take the index. Data turns the lists into bonuses: GetManagerAdd
 * looks at one farm, GetOtherUpgradeAdd sums over the open farms.
 */
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "state/CardIndex.h"
#include "state/cards/CardsFixture.h"
#include "state/config/builtin/ManagerUpgrade.h"

namespace fm {
namespace {

// Manager 0 knows farms 0 and 1; its skills add to cards 40, 2 and 7 (from levels 0, 1 and 3), with 20, 5 and 2 and
// 10, 2 and 1 a star. Manager 7 knows every farm; manager 16 is of quality 3, manager 18 of quality 2, and its first
// skill gives a lucky sale of 5 % and 5 more a star.
constexpr int kNearFarms = 0, kEveryFarm = 7, kQuality3 = 16, kLucky = 18;

using ManagersTest = CardsFixture;

TEST_F(ManagersTest, AManagerCountsInFullAtTheFarmsItKnowsAndHalfElsewhere) {
    IGame::GetManager(kNearFarms);
    // The manager just got has index 0. Level 1 unlocks the second skill, the one that adds to
    // card 2.
    IGame::managerLv[0] = 1;
    // (farm, bonus to card 2 at that farm): 5 % at farms 0 and 1, half of it elsewhere.
    for (const auto& [farm, bonus] : {std::pair{0, 0.05f}, {1, 0.05f}, {2, 0.025f}, {10, 0.025f}}) {
        EXPECT_FLOAT_EQ(Data::GetManagerAdd(farm, CardIndex::kVending), 0) << "nobody works at " << farm;
        IGame::SetManagerWorking(farm, 0);
        EXPECT_FLOAT_EQ(Data::GetManagerAdd(farm, CardIndex::kVending), bonus) << farm;
        // The farm of the round before is still open, so a 0 here also shows that moving the
        // manager took the bonus away from there.
        EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0) << "farm " << farm << " is not open";
        Open(farm);
        Data::UpdateUpgradeAdd();
        EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), bonus) << farm;
    }
    EXPECT_EQ(IGame::managerWorking.Count(), 1) << "a manager works at one farm";
    EXPECT_FLOAT_EQ(Data::GetManagerAdd(10, 7), 0) << "the third skill needs level 3";
    IGame::managerLv[0] = 2;
    EXPECT_FLOAT_EQ(Data::GetManagerAdd(10, 7), 0);
    IGame::managerLv[0] = 3;
    // The third skill adds 2 to card 7. Farm 10 is not one this manager knows, so half of that
    // counts: 1.
    EXPECT_FLOAT_EQ(Data::GetManagerAdd(10, 7), 1);
}

TEST_F(ManagersTest, TrainingMultipliesTheWholeBonusAndTakesEffectAtOnce) {
    Open(0);
    IGame::upgradeLv[CardIndex::kVending] = 2;
    IGame::GetManager(kNearFarms);
    IGame::managerLv[0] = 1;
    IGame::SetManagerWorking(0, 0);
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0.15f);
    // Quality 3 needs 40, 100, 160 and 200 for its first four training levels, which give a fifth more.
    EXPECT_TRUE(IGame::GetManagerExp(0, 40 + 100 + 160 + 200 + 7));
    // The 507 points pay for four levels, which cost 500 together, and leave 7 towards the fifth.
    EXPECT_EQ(IGame::managerLvTrain[0], 4);
    EXPECT_EQ(IGame::managerTrainExp[0], 7);
    // The fifth applies to the whole sum: 0.15 × 1.2 = 0.18. Raising only the manager's own 0.05
    // would give 0.16.
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0.18f);
    EXPECT_FLOAT_EQ(Data::GetManagerAdd(0, CardIndex::kVending), 0.06f);
    // The answer tells whether a level was gained. This point is kept, so 8 are now stored, but it
    // buys nothing.
    EXPECT_FALSE(IGame::GetManagerExp(0, 1));

    IGame::managerLvTrain[0] = 20;
    EXPECT_TRUE(IGame::IsTrainMax(0));
    EXPECT_FALSE(IGame::GetManagerExp(0, 100000));
    // At the highest training level the 100000 points are dropped, and the 8 from before stay as
    // they were.
    EXPECT_EQ(IGame::managerTrainExp[0], 8);
}

TEST_F(ManagersTest, AManagerWhoKeptHisFarmCountsOnceItOpensAgain) {
    IGame::GetManager(kNearFarms);
    IGame::managerLv[0] = 1;
    // The manager is sent to farm 3 before it opens, which is allowed; the bonus counts only from
    // the opening on.
    IGame::SetManagerWorking(3, 0);
    Open(3);
    const Ref<FarmInfo> farm = FarmGridMgr::Instance()._farmInfos[3].get();
    Data::UpdateUpgradeAdd();
    EXPECT_GT(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0);
    // A new world: the farms close, and the manager stays at farm 3.
    Data::ClearOpen();
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0) << "farm 3 is not open yet";
    // Unlike after Open above, no UpdateUpgradeAdd follows, so AddOpen has to refresh the sum
    // itself.
    Data::AddOpen(farm);
    EXPECT_GT(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0) << "counted without waiting for another change";
}

TEST_F(ManagersTest, ALevelAddsAStarUpToTheHighestLevel) {
    // The arguments are a farm and a skill. Nobody works at farm 3 yet, so there is no one to
    // raise, and the call has to pass without harm.
    IGame::GetManagerLv(3, 0);
    IGame::GetManager(kEveryFarm);
    IGame::SetManagerWorking(3, 0);
    IGame::GetManagerLv(3, 1);
    EXPECT_EQ(IGame::managerLv[0], 1);
    // The new level put its star on skill 1, the one named in the call, and left skill 0 alone.
    EXPECT_EQ((IGame::managerPower[0][0]), 0);
    EXPECT_EQ((IGame::managerPower[0][1]), 1);
    IGame::GetManagerMax(kQuality3);
    EXPECT_EQ(IGame::managerLv[1], ManagerUpgrade::kRows);
    // A manager got at the highest level has its stars shared out over three skills, a third of
    // the levels to this one.
    EXPECT_EQ((IGame::managerPower[1][2]), ManagerUpgrade::kRows / 3);
    IGame::SetManagerWorking(3, 1);
    // Farm 3 now belongs to index 1, who is already at the highest level, so the call must not go
    // past the last row.
    IGame::GetManagerLv(3, 1);
    EXPECT_EQ(IGame::managerLv[1], ManagerUpgrade::kRows);
    EXPECT_FALSE(IGame::managerWorking.Contains(3) && IGame::managerWorking.At(3) == 0);
}

TEST_F(ManagersTest, RemovingACardMovesUpThoseAfterIt) {
    for (const int id : {kNearFarms, kEveryFarm, kQuality3}) IGame::GetManager(id);
    IGame::SetManagerWorking(4, 2);
    IGame::SetManagerWorking(2, 0);
    // Index 0 already works at farm 2, so this moves it and farm 2 loses its entry.
    IGame::SetManagerWorking(5, 0);
    EXPECT_FALSE(IGame::managerWorking.Contains(2));

    // Taking out index 1 moves index 2 down to 1, so the entry of farm 4 has to follow from 2 to
    // 1. Farm 5 points at index 0, below the gap, and stays.
    IGame::DestoryCard(1);
    EXPECT_EQ(IGame::managerId, (List<int>{kNearFarms, kQuality3}));
    EXPECT_EQ(IGame::managerWorking.At(4), 1);
    EXPECT_EQ(IGame::managerWorking.At(5), 0);

    Open(5);
    IGame::managerLv[0] = 1;
    Data::UpdateUpgradeAdd();
    EXPECT_GT(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0);
    IGame::DestoryCard(0);
    // The removed manager's farm loses its entry, while farm 4 moves down once more, from 1 to 0.
    EXPECT_FALSE(IGame::managerWorking.Contains(5));
    EXPECT_EQ(IGame::managerWorking.At(4), 0);
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kVending), 0) << "a manager that is gone adds nothing";
}

TEST_F(ManagersTest, ManagersAndTheirFarmsSurviveARestart) {
    IGame::LoadManager();
    EXPECT_TRUE(IGame::managerId.empty());
    for (const int id : {3, 7, 12}) IGame::GetManager(id);
    // Level and stars are written straight into the lists. The calls after them have to store
    // these too, as the star text checked below shows.
    IGame::managerLv[1] = 4;
    IGame::managerPower[1] = {2, 0, 2};
    IGame::SetManagerWorking(6, 2);
    IGame::SetManagerWorking(0, 1);
    IGame::GetManagerExp(2, 65);  // Manager 12 needs 60 for its first training level.
    EXPECT_EQ(Preferences::GetString("Game_ManagerList"), "3_7_12");
    // Skills are joined by underscores and managers by ampersands, in the order of the list of
    // ids.
    EXPECT_EQ(Preferences::GetString("Game_ManagerListStar"), "0_0_0&2_0_2&0_0_0");

    RestartGame();
    IGame::LoadManager();
    EXPECT_EQ(IGame::managerId, (List<int>{3, 7, 12}));
    EXPECT_EQ(IGame::managerLv, (List<int>{0, 4, 0}));
    EXPECT_EQ(IGame::managerLvTrain, (List<int>{0, 0, 1}));
    EXPECT_EQ(IGame::managerTrainExp, (List<int>{0, 0, 5}));
    EXPECT_EQ((IGame::managerPower[1][2]), 2);
    EXPECT_EQ(IGame::managerWorking, (OrderedMap<int, int>{{6, 2}, {0, 1}}));
}

TEST_F(ManagersTest, BadStoredManagersAreLoggedAndTheGoodOnesKept) {
    // The second card's manager is unknown, the third's level is too high, and the fourth has no training stored;
    // farm 12 does not exist, and the card at farm 3 is the dropped one.
    Preferences::SetString("Game_ManagerList", "3_40_7_9");
    Preferences::SetString("Game_ManagerListLv", "1_2_99_4");
    Preferences::SetString("Game_ManagerListLvTrain", "0_0_2");
    Preferences::SetString("Game_ManagerListTrainExp", "5_5_x_5");
    Preferences::SetString("Game_ManagerListStar", "1_0_0&0_0_0&0_one_3");
    Preferences::SetString("Game_ManagerWorkingFarm", "0_3_12_4_5");
    Preferences::SetString("Game_ManagerWorkingIndex", "0_1_2_3_3");
    Log::ResetErrorCount();
    IGame::LoadManager();
    EXPECT_GT(Log::ErrorCount(), 0);
    EXPECT_EQ(IGame::managerId, (List<int>{3, 7, 9}));
    // The dropped card takes its entry out of every list, so the managers stored at 0, 2 and 3 are
    // now 0, 1 and 2. The level of 99 becomes 0 and is not cut to the highest.
    EXPECT_EQ(IGame::managerLv, (List<int>{1, 0, 4}));
    EXPECT_EQ(IGame::managerLvTrain, (List<int>{0, 2, 0}));
    EXPECT_EQ(IGame::managerTrainExp, (List<int>{5, 0, 5}));
    // One unreadable star count becomes 0 by itself; the 3 after it is kept.
    EXPECT_EQ((IGame::managerPower[1][2]), 3);
    EXPECT_EQ((IGame::managerPower[1][1]), 0);
    // Farm 4 was stored with index 3, which is 2 after the drop. Farm 5 names the same manager
    // again and is left out, since a manager works at one farm.
    EXPECT_EQ(IGame::managerWorking, (OrderedMap<int, int>{{0, 0}, {4, 2}}));
}

TEST_F(ManagersTest, ALuckySaleComesAtTheChanceShown) {
    IGame::GetManager(kLucky);
    IGame::SetManagerWorking(1, 0);
    EXPECT_FLOAT_EQ(Data::GetManagerVipRandom(1), 0.05f);
    // The chance is 5 % plus 5 a star, so nine stars give 5 + 45 = 50 %.
    for (const auto& [stars, percent] : {std::pair{0, 5}, {9, 50}}) {
        IGame::managerPower[0][0] = stars;
        int lucky = 0;
        constexpr int kRolls = 10000;
        for (int roll = 0; roll < kRolls; ++roll) lucky += Data::RollLuckySale(1) ? 1 : 0;
        // At 50 % the share of 10000 independent rolls has a standard deviation of 0.5 points, so
        // the 1.5 allowed are three of them.
        EXPECT_NEAR(100.0 * lucky / kRolls, percent, 1.5) << stars << " stars";
    }
    EXPECT_FALSE(Data::RollLuckySale(0)) << "nobody works at farm 0";
}

}  // namespace
}  // namespace fm
