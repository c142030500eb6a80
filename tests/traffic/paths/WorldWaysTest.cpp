/*
 * Loads each of the nine main scenes in the running game and asks the navigation mesh whether
 * people can walk to the points that the scene sets for them. For each world it first drops the
 * manager's kept points and rebuilds the mesh, then checks the counts, then walks from the plaza
 * to the gates, fixed points and stations. Farm points are tried from the ground of their own farm
 * instead, since an island is not joined to the mainland.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "support/GameTest.h"
#include "traffic/paths/IdlePoint.h"
#include "traffic/paths/LeavePoint.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {
namespace {

class WorldWaysTest : public GameTest {};

/// The island that a farm lies on has its own pad, and the mainland is every other farm's ground.
Vec3 GroundOf(int farm) {
    constexpr const char* kIslandPads[] = {"spaceLeave", "spaceLeave2", "spaceLeave3"};
    constexpr int kFirstIsland = 8;
    // Farms 0 to 7 share the plaza. Farm 8 takes the first pad and farm 10 the third, which is
    // enough for the 11 farms of the last world; a twelfth would need another pad here.
    if (farm < kFirstIsland) return Node::Find("BalanceGetOffNode")->Position();
    return Node::Find(kIslandPads[farm - kFirstIsland])->Position();
}

/// Where people appear or are sent on foot: from the underground car park, off the train and home, the visitor from
/// the pier, the gate manager's round and Santa's.
constexpr Vec3 kMainlandPoints[] = {
    {1.75f, 0, -0.1f}, {1.9f, 0, -1.12f}, {2.3f, 0, -1.1f},  {-2.9f, 0, -2.32f}, {-0.45f, 0, -2.15f}, {1, 0, -0.8f},
    {0.75f, 0, -1.3f}, {-0.75f, 0, -1},   {0.21f, 0, -2.9f}, {0.21f, 0, -4.3f},  {-0.3f, 0, -2.1f},
};

TEST_F(WorldWaysTest, EveryWorldsCustomersCanWalkToAllTheirPoints) {
    // One entry per world, read at `world - 1`: world 1 has 3 farms, and worlds 5 and 6 both have
    // 8.
    constexpr int kFarmCounts[] = {3, 5, 6, 7, 8, 8, 9, 10, 11};
    for (int world = 1; world <= 9; ++world) {
        Do("scene mainScene" + std::to_string(world));
        NavPathMgr& paths = NavPathMgr::Instance();
        // The manager outlives the scene, so points kept from the world before must go before any
        // are asked for, and the mesh must be built from the ground of this one.
        paths.OnCloseGame();
        paths.RefreshNavMesh();
        const std::string where = "world " + std::to_string(world);
        // These counts stop the test when they fail, because the loops below take a leave point
        // and a ground for each farm number.
        ASSERT_EQ(IdlePoint::idlePoint.Count(), kFarmCounts[world - 1]) << where;
        ASSERT_EQ(LeavePoint::leavePoint.Count(), kFarmCounts[world - 1]) << where;

        const Vec3 plaza = paths.balanceGetOffPoint()->Position();
        ASSERT_EQ(paths.gateEnterPoints().Count(), 4) << where;
        ASSERT_EQ(paths.gateQuitPoints().Count(), 2) << where;
        // Beyond the road there is nothing to walk on.
        EXPECT_FALSE(NavMesh::CanWalk(plaza, {0, 0, 2.5f})) << where;
        for (const Ref<Node>& point : paths.gateQuitPoints()) {
            EXPECT_TRUE(NavMesh::CanWalk(plaza, point->Position())) << where << ", " << point->Path();
        }
        for (int channel = 0; channel < paths.gateEnterPoints().Count(); ++channel) {
            const Vec3 queue = paths.GetGateEnterPointByIdx(channel, 0);
            EXPECT_TRUE(NavMesh::CanWalk(plaza, queue)) << where << ", channel " << channel;
        }
        for (const Vec3& point : kMainlandPoints) {
            EXPECT_TRUE(NavMesh::CanWalk(plaza, point)) << where << ", " << point.x << " " << point.z;
        }
        int stations = 0;
        // The search serves as a walk over the scene: the visitor returns false even for a
        // station, so it goes on to the next node and counts them all.
        Node::SceneRoot().FindFirst(false, [&](Node& node) {
            if (node.Name() != "BalanceStationNode") return false;
            ++stations;
            EXPECT_TRUE(NavMesh::CanWalk(plaza, node.Position())) << where << ", " << node.Path();
            return false;
        });
        // Farms on islands add no station: world 1 has 3 - 2 = 1, and from 8 farms on the number
        // stays at 6.
        EXPECT_EQ(stations, std::min(kFarmCounts[world - 1], 8) - 2) << where;
        for (const auto& [farm, points] : IdlePoint::idlePoint) {
            // A farm with too few places would pass the walking checks easily, so the number is
            // tested first.
            ASSERT_GE(points.Count(), 27) << where << ", farm " << farm;
            const Vec3 ground = GroundOf(farm);
            for (int place = 0; place < points.Count(); ++place) {
                EXPECT_TRUE(NavMesh::CanWalk(ground, points[place]))
                    << where << ", farm " << farm << " place " << place;
            }
            EXPECT_TRUE(NavMesh::CanWalk(ground, LeavePoint::leavePoint.At(farm))) << where << ", farm " << farm;
        }
        EXPECT_EQ(Log::ErrorCount(), 0) << where;
    }
}

}  // namespace
}  // namespace fm
