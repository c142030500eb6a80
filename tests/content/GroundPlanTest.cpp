#include <algorithm>

#include <fmt/format.h>

#include "engine/model/Model.h"
#include "engine/model/ModelView.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Mesh.h"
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

/// How far a point on the ground lies from the segment between two others.
float GroundDistance(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 p{point.x, point.z};
    const Vec2 a{from.x, from.z};
    const Vec2 ab = Vec2{to.x, to.z} - a;
    const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * along));
}

/// A ship comes in from its start to the pier and goes out to its exit, over open water, and nothing that a scenery
/// stands in the sea may rise in its way.
void ExpectShipsLaneClear(int world) {
    // Half the width of the widest ship, and a little room either side.
    constexpr float kLaneHalf = 0.16f;
    // The sea, its foam and the pier's deck lie below this.
    constexpr float kAboveWater = 0.015f;
    const Vec3 start = PlaceOf("shipStartPoint");
    const Vec3 pier = PlaceOf("shipEndPoint");
    const Vec3 exit = PlaceOf("shipExitPoint");
    const Ref<Node> scenery = Node::Find("Scenery");
    ASSERT_TRUE(scenery) << "world " << world;
    for (const Ref<ModelView>& view : scenery->GetAllInChildren<ModelView>()) {
        const Mat4 placement = view->node->WorldMatrix();
        for (const PlacedMesh& placed : view->GetModel().RestMeshes()) {
            const Mat4 matrix = placement * placed.matrix;
            // One report for each mesh that is in the way is enough to find it.
            for (const MeshVertex& vertex : placed.mesh->Vertices()) {
                const Vec3 at{matrix * Vec4(vertex.position, 1)};
                if (at.y < kAboveWater) continue;
                const float off = std::min(GroundDistance(at, start, pier), GroundDistance(at, pier, exit));
                if (off > kLaneHalf) continue;
                ADD_FAILURE() << fmt::format("world {}: {} stands in the ships' lane at ({}, {}, {})", world,
                                             view->node->Path(), at.x, at.y, at.z);
                break;
            }
        }
    }
}

TEST_F(GroundPlanTest, NoSceneryStandsInTheShipsLaneInAnyWorld) {
    for (int world = 1; world <= 9; ++world) {
        Do(fmt::format("scene mainScene{}\nwait 0.1", world));
        ExpectShipsLaneClear(world);
    }
}

}  // namespace
}  // namespace fm
