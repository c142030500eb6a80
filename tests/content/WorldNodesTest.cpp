#include <cmath>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "scene/box/BoxClick.h"
#include "state/config/builtin/FarmLittle.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using WorldNodesTest = GameTest;

constexpr int kWorlds = 9;
constexpr int kSlotsByWorld[kWorlds] = {4, 6, 6, 8, 6, 8, 8, 8, 8};
/// Half the side of a slot, and of a plot.
constexpr float kSlotHalf = 0.25f;
constexpr float kPlotHalf = 0.8f;
/// Half the side of the slab that a decoration stands on.
constexpr float kBaseHalf = 0.22f;
constexpr int kPlots = 11;
/// The arrows of the tutorial and the warnings point at these: the office, the first farm, its vending machine, the
/// car park and the gate.
constexpr int kArrowAnchors = 5;
/// The door effect plays over the gate's name board, at a fixed place.
constexpr Vec3 kNameBoard = {0, 0.315f, -1.67f};

Ref<Node> Slots(std::string_view path) {
    const Ref<Node> node = Node::FindEvenInactive(path);
    if (!node) ADD_FAILURE() << "no node " << path;
    return node;
}

/// The four nodes that the decorations are found by hold a child for each slot, in slot order and in the same places;
/// what stands before building is child 0 of its slot; and a tap on a slot's box names its slot.
void ExpectSlots(int world) {
    const int count = kSlotsByWorld[world - 1];
    const Ref<Node> unbuilt = Slots("Mesh/buyNo");
    const Ref<Node> built = Slots("Mesh/buyYes");
    const Ref<Node> boxes = Slots("Mesh/buyBox");
    const Ref<Node> tips = Slots("Mesh/Ad/buyTip");
    ASSERT_TRUE(unbuilt && built && boxes && tips);
    for (const Ref<Node>& root : {unbuilt, built, boxes, tips}) {
        ASSERT_EQ(root->ChildCount(), count) << "world " << world << ": " << root->Path();
    }
    for (int slot = 0; slot < count; ++slot) {
        const std::string where = fmt::format("world {}, slot {}", world, slot);
        ASSERT_GT(unbuilt->Child(slot)->ChildCount(), 0) << where;
        EXPECT_TRUE(unbuilt->Child(slot)->IsActive()) << where;
        EXPECT_FALSE(built->Child(slot)->IsActive()) << where;
        const Vec3 place = unbuilt->Child(slot)->Position();
        for (const Ref<Node>& root : {built, boxes, tips}) {
            const Vec3 other = root->Child(slot)->Position();
            EXPECT_NEAR(other.x, place.x, 1e-4) << where << ": " << root->Name();
            EXPECT_NEAR(other.z, place.z, 1e-4) << where << ": " << root->Name();
        }
        const Ref<BoxClick> box = boxes->Child(slot)->Get<BoxClick>();
        ASSERT_TRUE(box) << where;
        EXPECT_EQ(box->id, slot) << where;
    }
    for (int row = 0; row < FarmLittle::kRows; ++row) {
        if (FarmLittle::WorldIn[row] + 1 != world) continue;
        EXPECT_LT(FarmLittle::SceneIndex[row], count) << fmt::format("world {}: decoration row {}", world, row);
    }
}

/// The anchors that the main screen, the tutorial, the camera jumps and the naming find by name.
void ExpectAnchors(int world) {
    for (const std::string_view path :
         {"Mesh/Ad", "GateCameraFocusPoint", "SantaClausPoint1", "SantaClausPoint2", "GateModel"}) {
        EXPECT_TRUE(Node::Find(path)) << "world " << world << ": no " << path;
    }
    // Santa is made below the grandparent of his first point, so it must have one below the scene's top.
    const Ref<Node> santa = Node::Find("SantaClausPoint0");
    ASSERT_TRUE(santa && santa->Parent() && santa->Parent()->Parent()) << "world " << world;
    const Ref<Node> sign = Node::Find("FarmNameUINode");
    ASSERT_TRUE(sign) << "world " << world;
    EXPECT_NEAR(Distance(sign->Position(), kNameBoard), 0, 1e-4) << "world " << world;
    const Ref<Node> arrows = Node::Find("ObjMgr/arrowPos");
    ASSERT_TRUE(arrows) << "world " << world;
    EXPECT_GE(arrows->ChildCount(), kArrowAnchors) << "world " << world;
    for (const std::string_view path : {"ObjMgr/arrowPosFarm", "ObjMgr/buildPos"}) {
        const Ref<Node> perFarm = Node::Find(path);
        ASSERT_TRUE(perFarm) << "world " << world << ": " << path;
        EXPECT_EQ(perFarm->ChildCount(), kPlots) << "world " << world << ": " << path;
    }
}

/// No decoration stands on a plot, on a way or on paving, where customers walk.
void ExpectSlotsOnFreeGround(int world) {
    NavMesh::Rebuild();
    const Ref<Node> unbuilt = Slots("Mesh/buyNo");
    const Ref<Node> plots = Slots("buildPos");
    ASSERT_TRUE(unbuilt && plots);
    for (int slot = 0; slot < unbuilt->ChildCount(); ++slot) {
        const Vec3 place = unbuilt->Child(slot)->Position();
        const std::string where = fmt::format("world {}, slot {}", world, slot);
        for (const Ref<Node>& plot : plots->Children()) {
            const Vec3 centre = plot->Position();
            const bool apart = std::abs(centre.x - place.x) >= kPlotHalf + kSlotHalf ||
                               std::abs(centre.z - place.z) >= kPlotHalf + kSlotHalf;
            EXPECT_TRUE(apart) << where << ": on " << plot->Name();
        }
        for (const float dx : {-kBaseHalf, 0.0f, kBaseHalf}) {
            for (const float dz : {-kBaseHalf, 0.0f, kBaseHalf}) {
                EXPECT_FALSE(NavMesh::Contains({place.x + dx, 0, place.z + dz}))
                    << where << fmt::format(": walkable at ({}, {})", place.x + dx, place.z + dz);
            }
        }
    }
}

TEST_F(WorldNodesTest, EveryWorldHoldsTheDecorationSlotsAndAnchorsThatTheCodeFindsByName) {
    for (int world = 1; world <= kWorlds; ++world) {
        Do(fmt::format("scene mainScene{}\nwait 0.1", world));
        ExpectSlots(world);
        ExpectAnchors(world);
    }
}

TEST_F(WorldNodesTest, DecorationsStandOffThePlotsAndTheWaysInTheFirstAndTheFullestWorld) {
    Do("scene mainScene1\nwait 0.1");
    ExpectSlotsOnFreeGround(1);
    Do("scene mainScene9\nwait 0.1");
    ExpectSlotsOnFreeGround(9);
}

}  // namespace
}  // namespace fm
