/*
 * Walks agents over a mesh made from NavSource boxes and compares places, distances and flags with
 * values worked out by hand. The fixture lays a ground of 10 by 10, tests add boxes to it, and
 * agents find their ways over the result. Once the mesh is in use, a changed box counts only from
 * the next NavMesh::Rebuild, so the order of SetActive, Rebuild and the checks matters. Agents
 * walk at speed 1 and a second has 30 frames, so 30 frames cover one unit.
 */
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavSystem.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class NavTest : public EngineTest {
protected:
    static Ref<Node> Box(Vec3 position, Vec3 size, bool blocks, float yaw = 0) {
        const Ref<Node> node = Node::Create("box");
        node->SetPosition(position);
        node->SetEuler({0, yaw, 0});
        const Ref<NavSource> source = node->Add<NavSource>();
        source->size = size;
        source->blocks = blocks;
        return node;
    }

    static Ref<NavAgent> Agent(Vec3 position, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create("walker", parent);
        node->SetLocalPosition(position);
        const Ref<NavAgent> agent = node->Add<NavAgent>();
        agent->speed = 1;
        return agent;
    }

    /// A thin fence across the ground at z = 0, with one gap of 0.1 at x = 1. Gives the gate that closes it.
    static Ref<Node> FenceWithGate() {
        // The two pieces span x from -6.05 to 0.95 and from 1.05 to 8.05. They overrun the ground,
        // which ends at -5 and 5, so the gap is the only way across.
        Box({-2.55f, 0, 0}, {7, 0.1f, 0.002f}, true);
        Box({4.55f, 0, 0}, {7, 0.1f, 0.002f}, true);
        return Box({1, 0, 0}, {0.1f, 0.1f, 0.002f}, true);
    }

    const Ref<Node> ground = Box({}, {10, 0, 10}, false);
};

TEST_F(NavTest, WalksStraightOverTilesAtItsSpeedAndStopsExactlyOnTheTarget) {
    const Vec3 start(-3.1f, 0, 4.2f);
    // A step of 6 and -8 is 10 units long, so the way takes 300 frames and its middle lies at 3
    // and -4 from the start.
    const Vec3 target = start + Vec3(6, 0, -8);
    const Ref<NavAgent> agent = Agent(start);
    const Ref<NavAgent> twin = Agent(start);
    agent->SetDestination(target);
    twin->SetDestination(target);
    EXPECT_NEAR(agent->RemainingDistance(), 10, 1e-3f);
    RunFrames(15);
    // The agent turns gradually while it walks: half a second brings it to 60 degrees, and the
    // heading it is turning to is about 143.
    EXPECT_NEAR(agent->node->Euler().y, 60, 0.1f);
    RunFrames(135);
    EXPECT_LT(Distance(agent->node->Position(), start + Vec3(3, 0, -4)), 1e-3f);
    EXPECT_LT(Angle(agent->node->Forward(), target - start), 0.5f);

    agent->isStopped = true;
    RunSeconds(1);
    EXPECT_NEAR(agent->RemainingDistance(), 5, 1e-3f);
    EXPECT_FALSE(agent->HasArrived());
    agent->isStopped = false;
    // The 5 units left take 150 frames; the one to spare absorbs rounding. The end is then
    // compared exactly, so the last step has to land on the target itself.
    RunFrames(151);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_EQ(agent->node->Position(), target);
    EXPECT_EQ(twin->node->Position(), target);
}

TEST_F(NavTest, WaitsAtAClosedGateAndGoesOnOnceARebuildOpensIt) {
    const Ref<Node> gate = FenceWithGate();
    NavMesh::Rebuild();
    const Ref<NavAgent> agent = Agent({0, 0, 1});
    // The target is only 0.04 behind the fence, closer than the 0.05 by which a target may lie off
    // the mesh in a later test. It still has to count as blocked, not as reached from the near
    // side.
    agent->SetDestination({0, 0, -0.04f});
    EXPECT_TRUE(agent->IsBlocked());
    // Opening the gate without a rebuild leaves the mesh as it was, so the agent must still be
    // waiting after three seconds.
    gate->SetActive(false);
    RunSeconds(3);
    EXPECT_GT(agent->node->Position().z, 0);
    EXPECT_FALSE(agent->HasArrived());

    NavMesh::Rebuild();
    // Closing the gate after the rebuild has no effect on the way either, since the mesh was made
    // while it was open.
    gate->SetActive(true);
    EXPECT_FALSE(agent->IsBlocked());
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        const Vec3 place = agent->node->Position();
        // Within 0.005 of the fence line the agent has to be inside the gap, which is 0.05 to each
        // side of x = 1.
        EXPECT_FALSE(std::abs(place.z) < 0.005f && std::abs(place.x - 1) > 0.05f);
    }
    EXPECT_EQ(agent->node->Position(), Vec3(0, 0, -0.04f));
}

TEST_F(NavTest, KeepsItsTargetThroughTeleportsSwitchesAndNewObstacles) {
    const Vec3 target(0, 0, -2);
    const Ref<NavAgent> agent = Agent({0, 0, 2});
    agent->SetDestination(target);
    RunFrames(5);
    agent->node->SetPosition({3, 0, -2});
    // No frame runs after the teleport, so the distance must be worked out anew from the new place
    // when asked for.
    EXPECT_NEAR(agent->RemainingDistance(), 3, 1e-3f);

    agent->SetEnabled(false);
    agent->node->SetPosition({0, 0, 1});
    RunFrames(5);
    EXPECT_EQ(agent->node->Position(), Vec3(0, 0, 1));
    agent->SetEnabled(true);
    RunFrames(6);
    // From z = 1 the target is 3 away, and six frames walk 0.2 of that. The frames spent disabled
    // add nothing.
    EXPECT_NEAR(agent->RemainingDistance(), 2.8f, 1e-3f);

    FenceWithGate()->DestroyNow();
    NavMesh::Rebuild();
    // The agent stands at z = 0.8 and now has to go round by x = 1: about 1.28 to the gap and 2.24
    // onwards, 3.52 in all. The tolerance is there because the way may bend anywhere within the
    // gap.
    EXPECT_NEAR(agent->RemainingDistance(), std::hypot(1.0f, 0.8f) + std::hypot(1.0f, 2.0f), 0.06f);
    RunSeconds(4);
    EXPECT_EQ(agent->node->Position(), target);
}

TEST_F(NavTest, ARebuildChangesOnlyTheWaysThatItBlocks) {
    const Vec3 start(-4, 0, -4);
    const Vec3 goal(4, 0, 4);
    // Walls across the diagonal in its middle, far from both ends, and near the goal; then ones away from it.
    const struct {
        Vec3 wall;
        bool crossesWay;
    } cases[] = {{{0, 0, 0}, true}, {{3, 0, 3}, true}, {{-3, 0, 3}, false}, {{3.5f, 0, -3.5f}, false}};
    for (const auto& [place, crossesWay] : cases) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        const Ref<NavAgent> agent = Agent(start);
        agent->SetDestination(goal);
        RunFrames(10);
        const float before = agent->RemainingDistance();
        // A yaw of 45 lays the long side at right angles to the diagonal, reaching 1.5 to each
        // side of the wall's middle. The last two walls are centred more than 4 from the diagonal
        // and cannot touch it.
        const Ref<Node> wall = Box(place, {3, 0.1f, 0.1f}, true, 45);
        NavMesh::Rebuild();
        // The middle wall adds about 0.4 to the way and the one near the goal more, so 0.05
        // clearly parts a changed way from an unchanged one.
        EXPECT_EQ(agent->RemainingDistance() > before + 0.05f, crossesWay);
        // The straight way is 11.3 long, and 450 frames cover 15, which leaves room for the
        // detour.
        for (int frame = 0; frame < 450 && !agent->HasArrived(); ++frame) {
            RunFrames();
            const Vec3 local = wall->ToLocal(agent->node->Position());
            ASSERT_FALSE(std::abs(local.x) < 1.5f && std::abs(local.z) < 0.05f) << frame;
        }
        EXPECT_EQ(agent->node->Position(), goal);
        wall->DestroyNow();
        agent->node->DestroyNow();
        // Without this rebuild the next case would start on a mesh that still has this wall in it.
        NavMesh::Rebuild();
    }
}

TEST_F(NavTest, HoldsItsPlaceUnderAParentThatIsScaledToNothingAndBack) {
    const Ref<Node> pen = Node::Create("pen");
    pen->SetPosition({1, 0, 1});
    pen->SetLocalScale(0);
    const Ref<NavAgent> agent = Agent({0.5f, 0, 0}, pen);
    // The expected distances count the agent's place as if the pen had scale 1: 1 + 0.5 puts it at
    // (1.5, 0, 1), one unit from here, and 15 frames leave 0.5. From the collapsed place (1, 0, 1)
    // about 0.62 would be left.
    agent->SetDestination({1.5f, 0, 2});
    RunFrames(15);
    agent->isStopped = true;
    // The last scale has to be 1, because the check after the loop compares the world position at
    // full size.
    for (const float scale : {0.01f, 1.1f, 0.0f, 1.0f}) {
        pen->SetLocalScale(scale);
        RunFrames(2);
        EXPECT_NEAR(agent->RemainingDistance(), 0.5f, 1e-3f);
    }
    EXPECT_LT(Distance(agent->node->Position(), {1.5f, 0, 1.5f}), 1e-3f);
}

TEST_F(NavTest, ReachesWhatIsSlightlyOffTheMeshAndTellsOfWhatIsNot) {
    // An obstacle from x = 1.5 to 2.5, a low step whose top is at 0.05, and an island beyond the
    // ground's edge. No Rebuild follows, so the mesh has to take them in by itself.
    Box({2, 0, 0}, {1, 1, 1}, true);
    Box({-2, 0, 0}, {1, 0.1f, 1}, false);
    Box({8, 0, 8}, {1, 0, 1}, false);
    const struct {
        Vec3 from, to;
        bool arrives;
    } cases[] = {
        {{0, 0, 0}, {1.55f, 0, 0}, true}, {{0, 0, 0}, {2, 0, 0}, false},         {{2, 0, 0.1f}, {0, 0, 0}, true},
        {{4, 0, 4}, {5.05f, 0, 4}, true}, {{4, 0, 4}, {8, 0, 8}, false},         {{6, 0, 0}, {4, 0, 0}, true},
        {{4, 0, 4}, {500, 0, 0}, false},  {{0, 0.01f, 0}, {-2, 0.05f, 0}, true}, {{1, 0, 1}, {1, 0, 1}, true},
        {{1, 0, 1}, {NAN, 0, 1}, false},
    };
    for (const auto& [from, to, arrives] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << " to " << to.x);
        const Ref<NavAgent> agent = Agent(from);
        agent->SetDestination(to);
        RunSeconds(4);
        EXPECT_EQ(agent->IsBlocked(), !arrives);
        EXPECT_EQ(agent->node->Position() == to, arrives);
        // Zero is expected of blocked agents too, so the distance alone does not tell of an
        // arrival; IsBlocked does.
        EXPECT_EQ(agent->RemainingDistance(), 0);
    }
}

TEST_F(NavTest, RebuildsOnlyChangedTilesAndCopesWithNoFloorOrAHugeOne) {
    NavSystem& system = SystemOf<NavSystem>();
    const Ref<Node> barn = Box({1, 0, 1}, Vec3(0.5f), true);
    const int first = system.Version();
    ground->SetActive(false);
    NavMesh::Rebuild();
    ground->SetActive(true);
    NavMesh::Rebuild();
    // Losing the floor and getting the same one back must end at the version it began with, while
    // moving the barn raises it by exactly one.
    EXPECT_EQ(system.Version(), first);
    barn->SetPosition({1.5f, 0, 1});
    NavMesh::Rebuild();
    EXPECT_EQ(system.Version(), first + 1);

    // The size limits the mesh to 2 on each side of the middle, so x = 3 is outside although the
    // ground reaches 5.
    NavMesh::Rebuild({.size = {4, 5, 4}});
    EXPECT_FALSE(NavMesh::CanWalk({}, {3, 0, 0}));
    ground->SetActive(false);
    NavMesh::Rebuild();
    EXPECT_FALSE(NavMesh::CanWalk({}, {}));
    Box({}, {500, 0, 500}, false);
    NavMesh::Rebuild();
    EXPECT_TRUE(NavMesh::CanWalk({-99, 0, -99}, {99, 0, 99}));
}

TEST_F(NavTest, FindsShortClearWaysThroughAClutteredYard) {
    Random random(7);
    std::vector<Ref<Node>> obstacles;
    // One to a square and smaller than it, so that all open ground is joined.
    for (float x = -4.5f; x < 5; ++x) {
        for (float z = -4.5f; z < 5; ++z) {
            // The diagonal of 0.6 by 0.6 is 0.85, so at any turn an obstacle stays inside its
            // square of 1 and neighbours leave at least 0.15 between them.
            const Vec3 size{random.Range(0.01f, 0.6f), 1, random.Range(0.01f, 0.6f)};
            obstacles.push_back(Box({x, 0, z}, size, true, random.Range(0.0f, 180.0f)));
        }
    }
    const auto isInObstacle = [&](Vec2 point) {
        // Obstacles were added column by column, ten to each x. The point (0.3, -4.2) gives 5 * 10
        // + 0 = 50, the box at (0.5, -4.5). No other box can reach into that square.
        const Node& nearest = *obstacles[ToInt(point.x + 5) * 10 + ToInt(point.y + 5)];
        const Vec3 local = nearest.ToLocal({point.x, 0, point.y});
        // The box is shrunk by 0.005 on each side, so that a way may run along its edge.
        return glm::all(glm::lessThan(glm::abs(local), nearest.Get<NavSource>()->size / 2.0f - 0.005f));
    };
    const auto openPoint = [&] {
        Vec2 point;
        do point = {random.Range(-4.9f, 4.9f), random.Range(-4.9f, 4.9f)};
        while (isInObstacle(point));
        return point;
    };

    float walked = 0;
    float straight = 0;
    for (int trip = 0; trip < 300; ++trip) {
        Vec2 place = openPoint();
        const Vec2 goal = openPoint();
        const NavPath path = SystemOf<NavSystem>().FindPath(place, goal);
        ASSERT_TRUE(path.reachesGoal) << trip;
        straight += glm::distance(place, goal);
        for (const Vec2& corner : path.corners) {
            const float length = glm::distance(place, corner);
            for (float along = 0; along < length; along += 0.01f) {
                // A way may follow the ground's edge at 5, where the index would leave the grid;
                // 4.99 still falls into the last square.
                ASSERT_FALSE(isInObstacle(glm::min(Lerp(place, corner, along / length), 4.99f))) << trip;
            }
            walked += length;
            place = corner;
        }
    }
    EXPECT_LT(walked / straight, 1.05f);
}

TEST_F(NavTest, WandererStrollsNearHomeAndTheSameSeedGivesTheSameStroll) {
    const auto stroll = [&] {
        // Both runs begin from a restart with the same options; without it the second would go on
        // from the first one's state.
        Restart(DefaultOptions());
        const Ref<Node> hen = Build(R"(<node>
            <NavSource size="4 0 4"/>
            <node pos="1.3 0 0"><NavSource size="0.3" blocks="true"/></node>
            <node name="hen" pos="1 0 0">
                <Wanderer range="0.5" rest="1"/>
                <Animator><clip name="walk" when="walk"/><clip name="idle"/></Animator>
            </node>
        </node>)")
                                  ->Child("hen");
        std::vector<Vec3> places{hen->Position()};
        int walkingFrames = 0;
        for (int frame = 0; frame < 900; ++frame) {
            RunFrames();
            const bool walks = hen->Get<Animator>()->GetBool("walk");
            // The flag has to match the movement of this very frame, so the walk clip neither
            // starts early nor lingers.
            EXPECT_EQ(walks, hen->Position() != places.back());
            // A range of 0.5 along both x and z reaches at most 0.707 from home, at the corner of
            // the square.
            EXPECT_LT(Distance(hen->Position(), places.front()), 0.71f);
            places.push_back(hen->Position());
            walkingFrames += walks;
        }
        EXPECT_GT(walkingFrames, 450);
        EXPECT_LT(walkingFrames, 850);
        return places;
    };
    EXPECT_EQ(stroll(), stroll());
}

}  // namespace
}  // namespace fm
