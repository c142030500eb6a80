/*
 * Checks how customers line up at a farm: who gets which place in which line, when a customer is
 * turned away, and which farms a customer is sent to. The fixture opens a world on the shared
 * FarmGridMgr and hands out stand points, whose number caps the length of a line. The tests join
 * customers one by one, or write the lines directly to reach a wanted length, and then ask the
 * manager for places and room. A refused join shows as -1 for both place and line.
 */
#include <algorithm>

#include "farm/farms/FarmGridMgr.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"
#include "support/EngineTest.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

constexpr int kFarm = 2;

/// The farm model of a world that has just opened, with stand points given by hand.
class FarmQueuesTest : public EngineTest {
protected:
    FarmQueuesTest() : farms(FarmGridMgr::Instance()) {
        GameDataManager::Instance().Init();
        AttributeMgr::Instance().Init();
        IGame::worldIdCur = 1;
        for (int grid = 0; grid < IGame::kFarmSlots; ++grid) IGame::troopsLv[grid] = 0;
        farms.LoadSaveData();
        farms.InitFarmGridInfos();
        farms.InitFarmInfos();
        GiveStandPoints(kFarm, 35);
    }
    // FarmGridMgr and IdlePoint::idlePoint outlive the fixture, so both are put back here;
    // otherwise the points of one test would still be there in the next.
    ~FarmQueuesTest() override {
        farms.OnCloseGame();
        IdlePoint::idlePoint = {};
    }

    /// `count` points, the last of them the check point.
    static void GiveStandPoints(int gridId, int count) {
        List<Vec3> points;
        for (int i = 0; i < count; ++i) points.push_back({0.1f * static_cast<float>(i) + 1, 0, -1});
        IdlePoint::idlePoint[gridId] = points;
    }

    /// Joins and gives {place, line}.
    std::pair<int, int> Join(int gridId, int customer) {
        // The start value -2 is no valid result, so a -1 in a test shows that the call itself
        // wrote the line.
        int line = -2;
        const int place = farms.AddToFarmGridQueueAndGetLength(gridId, customer, 0, line);
        return {place, line};
    }

    // A reference into the farm's record, which exists only after a first customer has joined.
    List<int>& Line(int gridId, int line) { return farms._farmGridQueueDic.At(gridId).queueDic.At(line); }

    FarmGridMgr& farms;
};

TEST_F(FarmQueuesTest, TheFirstCustomerOpensTheFarmsRecordAndOthersQueueBehind) {
    EXPECT_TRUE(farms.GetFarmQueueNotFull(kFarm)) << "nobody has come yet";
    EXPECT_FALSE(farms.GetFarmQueueInfoByGridId(kFarm));

    EXPECT_EQ(Join(kFarm, 5), std::pair(0, 0));
    EXPECT_EQ(Join(kFarm, 8), std::pair(1, 0));
    EXPECT_EQ(Join(kFarm, 9), std::pair(2, 0));
    EXPECT_EQ(Join(kFarm, 8), std::pair(-1, -1)) << "nobody queues twice";
    EXPECT_EQ(Line(kFarm, 0), (List<int>{5, 8, 9}));

    int place = -2;
    EXPECT_EQ(farms.GetGridIdFromQueueDicByGUID(9, place), kFarm);
    EXPECT_EQ(place, 2);
    EXPECT_EQ(farms.GetGridIdFromQueueDicByGUID(77, place), -1);
    EXPECT_EQ(place, -1);

    // The second argument works as a number of customers served from the front: place 0 passes
    // with 1, place 1 fails with 1 and passes with 2, and 0 serves nobody.
    EXPECT_TRUE(farms.CheckCanTradeInFarmGrid(5, 1));
    EXPECT_FALSE(farms.CheckCanTradeInFarmGrid(8, 1));
    EXPECT_TRUE(farms.CheckCanTradeInFarmGrid(8, 2));
    EXPECT_FALSE(farms.CheckCanTradeInFarmGrid(5, 0));

    EXPECT_EQ(farms.RemoveCustomerFromQueueDic(5), (List<int>{8, 9})) << "the rest of the line, front first";
    EXPECT_EQ(farms.RemoveCustomerFromQueueDic(5), List<int>{}) << "no longer in any line";
    EXPECT_EQ(farms.GetGridIdFromQueueDicByGUID(9, place), kFarm);
    EXPECT_EQ(place, 1);
}

TEST_F(FarmQueuesTest, ANewcomerTakesTheShortestLineThatHasRoom) {
    // Three places to stand, then the check point.
    GiveStandPoints(kFarm, 4);
    Join(kFarm, 1);
    // The join above has to come first, because it opens the record whose lines are then set by
    // hand to lengths 3, 1 and 1.
    auto& lines = farms._farmGridQueueDic.At(kFarm).queueDic;
    lines[0] = {1, 2, 3};
    lines[1] = {4};
    lines[2] = {6};
    EXPECT_EQ(Join(kFarm, 7), std::pair(1, 1)) << "the first of the two shortest";
    EXPECT_EQ(Join(kFarm, 10), std::pair(1, 2));
    EXPECT_TRUE(farms.GetFarmQueueNotFull(kFarm));
    lines[1].push_back(11);
    lines[2].push_back(12);
    EXPECT_EQ(Join(kFarm, 13), std::pair(-1, -1)) << "every line is full";
    EXPECT_FALSE(farms.GetFarmQueueNotFull(kFarm));
    EXPECT_EQ(Line(kFarm, 0), (List<int>{1, 2, 3}));
}

TEST_F(FarmQueuesTest, APlaceWithoutAStandPointCountsAsTaken) {
    // Far more customers than points: the troops level alone would let them in.
    ASSERT_GT(IGame::GetTroops(kFarm), 2);
    GiveStandPoints(kFarm, 3);
    EXPECT_EQ(Join(kFarm, 1), std::pair(0, 0));
    EXPECT_EQ(Join(kFarm, 2), std::pair(1, 0));
    // Points 0 and 1 are places and point 2 is the check point, so the third customer would need
    // index 2 and is refused.
    EXPECT_EQ(Join(kFarm, 3), std::pair(-1, -1)) << "the check point is no place in the line";
    EXPECT_FALSE(farms.GetFarmQueueNotFull(kFarm));

    // A farm whose world gives it no points at all takes nobody, not even a first customer.
    EXPECT_FALSE(farms.GetFarmQueueNotFull(kFarm + 1));
    EXPECT_EQ(Join(kFarm + 1, 4), std::pair(-1, -1));
    EXPECT_FALSE(farms.GetFarmQueueInfoByGridId(kFarm + 1));
}

TEST_F(FarmQueuesTest, ACustomerVisitsOnlyBoughtFarmsEachAtMostOnce) {
    EXPECT_TRUE(farms.GetBeShoppedGridIds(1, 3).empty()) << "nothing is bought yet";
    farms.GetFarmInfoByFarmId(1)->isBuy = true;
    farms.GetFarmInfoByFarmId(2)->isBuy = true;
    EXPECT_TRUE(farms.GetBeShoppedGridIds(1, 0).empty());
    bool sawEachOrder[2] = {};
    // If the draw is even, forty rounds miss one of the two orders with a chance of only 2 in
    // 2^40.
    for (int round = 0; round < 40; ++round) {
        List<int> chosen = farms.GetBeShoppedGridIds(1, 3);
        ASSERT_EQ(chosen.Count(), 2);
        // Noted before the sort below, which wipes out the drawn order.
        sawEachOrder[chosen[0] == 1 ? 0 : 1] = true;
        std::ranges::sort(chosen);
        EXPECT_EQ(chosen, (List<int>{1, 2}));
        EXPECT_EQ(farms.GetBeShoppedGridIds(1, 1).Count(), 1);
    }
    EXPECT_TRUE(sawEachOrder[0] && sawEachOrder[1]) << "the order is drawn";
}

}  // namespace
}  // namespace fm
