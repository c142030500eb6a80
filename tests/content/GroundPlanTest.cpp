#include <fmt/format.h>

#include "engine/nav/NavMesh.h"
#include "support/GameTest.h"
#include "traffic/paths/IdlePoint.h"
#include "traffic/paths/LeavePoint.h"

namespace fm {
namespace {

using GroundPlanTest = GameTest;

Vec3 PlaceOf(std::string_view path) {
    const Ref<Node> node = Node::Find(path);
    if (!node) ADD_FAILURE() << "no node " << path;
    return node ? node->Position() : Vec3();
}

/// Every place that a customer walks to from the gate, on the floors that the ground plan lays for a world.
void ExpectEveryPlaceReachable(int world, int farms) {
    NavMesh::Rebuild();
    const Vec3 forecourt = PlaceOf("GateEnterWayPoint/channel0");
    const Vec3 plaza = PlaceOf("BalanceGetOffNode");
    EXPECT_TRUE(NavMesh::CanWalk(forecourt, plaza)) << "world " << world << ": through the gate";
    for (const std::string_view path :
         {"trainEndPos", "VipCarCustomerSpawnPoint", "GateOutWayPoint/west", "GateOutWayPoint/east"}) {
        EXPECT_TRUE(NavMesh::CanWalk(PlaceOf(path), forecourt)) << "world " << world << ": " << path;
    }
    EXPECT_TRUE(NavMesh::CanWalk(PlaceOf("vipNpcStartPoint"), PlaceOf("vipNpcEndPoint")))
        << "world " << world << ": pier";
    EXPECT_FALSE(NavMesh::CanWalk(plaza, {-4, 0, -2})) << "world " << world << ": the sea";

    // The scene hands its stand and leave points over as it loads.
    const auto& lines = IdlePoint::idlePoint;
    const auto& leaves = LeavePoint::leavePoint;
    ASSERT_EQ(lines.Count(), farms);
    ASSERT_EQ(leaves.Count(), farms);
    constexpr int kFirstIsland = 8;
    const Vec3 islandPads[] = {PlaceOf("spaceLeave"), PlaceOf("spaceLeave2"), PlaceOf("spaceLeave3")};
    for (int farm = 0; farm < farms; ++farm) {
        // The islands are reached by teleport, from their own pad.
        const Vec3 from = farm < kFirstIsland ? plaza : islandPads[farm - kFirstIsland];
        const auto line = lines.Find(farm);
        ASSERT_TRUE(line) << fmt::format("world {}, farm {}: no stand points", world, farm);
        for (int place = 0; place < line->Count(); ++place) {
            EXPECT_TRUE(NavMesh::CanWalk(from, (*line)[place]))
                << fmt::format("world {}, farm {}: stand point {}", world, farm, place);
        }
        const auto leave = leaves.Find(farm);
        ASSERT_TRUE(leave) << fmt::format("world {}, farm {}: no leave point", world, farm);
        EXPECT_TRUE(NavMesh::CanWalk(from, *leave)) << fmt::format("world {}, farm {}: leave point", world, farm);
    }
    if (farms > kFirstIsland) {
        EXPECT_TRUE(NavMesh::CanWalk(plaza, PlaceOf("spaceEnter"))) << "world " << world << ": teleport pad";
    }
}

TEST_F(GroundPlanTest, CustomersReachEveryFarmsLineAndLeavePointInTheFirstAndTheFullestWorld) {
    Do("scene mainScene1\nwait 0.1");
    ExpectEveryPlaceReachable(1, 3);
    Do("scene mainScene9\nwait 0.1");
    ExpectEveryPlaceReachable(9, 11);
}

}  // namespace
}  // namespace fm
