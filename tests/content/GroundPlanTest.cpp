#include <fmt/format.h>

#include "engine/nav/NavMesh.h"
#include "support/GameTest.h"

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

    const Ref<Node> lines = Node::Find("IdlePoint");
    const Ref<Node> leaves = Node::Find("LeavePoint");
    ASSERT_TRUE(lines && leaves);
    ASSERT_EQ(lines->ChildCount(), farms);
    constexpr int kFirstIsland = 8;
    const Vec3 islandPads[] = {PlaceOf("spaceLeave"), PlaceOf("spaceLeave2"), PlaceOf("spaceLeave3")};
    for (int farm = 0; farm < lines->ChildCount(); ++farm) {
        // The islands are reached by teleport, from their own pad.
        const Vec3 from = farm < kFirstIsland ? plaza : islandPads[farm - kFirstIsland];
        const Ref<Node> line = lines->Child(farm);
        for (const Ref<Node>& point : line->Children()) {
            EXPECT_TRUE(NavMesh::CanWalk(from, point->Position()))
                << fmt::format("world {}, farm {}: {}", world, farm, point->Name());
        }
        EXPECT_TRUE(NavMesh::CanWalk(from, leaves->Child(farm)->Position()))
            << fmt::format("world {}, farm {}: leave point", world, farm);
    }
    if (lines->ChildCount() > kFirstIsland) {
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
