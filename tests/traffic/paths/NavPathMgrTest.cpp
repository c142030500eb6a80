/*
 * Checks the manager that turns named scene nodes into roads, queue places and walking targets,
 * using small scenes built node by node. Roads come from lists of way points whose order of
 * children is the order of travel. Points are read from the scene once and then kept, so the tests
 * also follow what a new car park, a closed world or a new scene does to them. Many cases count
 * logged errors, because some missing things are reported and others just give an empty road or a
 * zero vector. The last test rebuilds the walkable ground under a moving agent.
 */
#include <functional>
#include <string>

#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSource.h"
#include "foundation/GameEvent.h"
#include "support/EngineTest.h"
#include "traffic/parking/Space.h"
#include "traffic/parking/SpaceCheckPoint.h"
#include "traffic/paths/LeavePoint.h"
#include "traffic/paths/NavPathCtrl.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {
namespace {

/// Each way point of a test lies at its own x, so that a road reads as its list of x.
List<float> Xs(const Road& road) {
    List<float> xs;
    for (const Vec3& point : road) xs.push_back(point.x);
    return xs;
}

class NavPathMgrTest : public EngineTest {
protected:
    NavPathMgrTest() { RegisterGameComponents(); }

    static Ref<Node> Point(const std::string& name, Ref<Node> parent, float x, float z = 0) {
        const Ref<Node> point = Node::Create(name, parent);
        point->SetPosition({x, 0, z});
        return point;
    }

    /// A way point with one place below it, which is `x` + 0.5 and stands at `x` + 0.7.
    static Space Place(CarType type, const std::string& name, Ref<Node> list, float x, Ref<Node> outPoint) {
        // The way point, not the place, carries the check point with the way out, and the place
        // finds it through its parent. At x = 3 this gives 3 for the way point, 3.5 for the place
        // and 3.7 for the point inside it.
        const Ref<Node> wayPoint = Point(name, list, x);
        wayPoint->Add<SpaceCheckPoint>()->outPoint = outPoint;
        const Ref<Node> place = Point("Space", wayPoint, x + 0.5f);
        return {.carType = type, .spaceTrans = place, .spaceInTrans = Point("in", place, x + 0.7f)};
    }

    NavPathMgr& mgr = NavPathMgr::Instance();
};

/// A car park of both kinds, with two starts and two ends on the car roads.
class RoadsTest : public NavPathMgrTest {
protected:
    // Way in: a plain point at 1, starts at 2 and 4, rows at 3 and 5. Way out: ends at 11 and 13,
    // plain points at 10 and 12. The bike lists run from 20 to 22 and from 30 to 32 and have no
    // named start or end. The order of creation matters, since it is the order along the road.
    RoadsTest() {
        lot = Node::Create("ParkingLot");
        const Ref<Node> in = Node::Create("EnterWayPoint", lot);
        const Ref<Node> out = Node::Create("OutWayPoint", lot);
        const Ref<Node> bikeIn = Node::Create("BikeEnterWayPoint", lot);
        const Ref<Node> bikeOut = Node::Create("BikeOutWayPoint", lot);
        const Ref<Node> out0 = Point("out0", out, 10);
        const Ref<Node> firstEnd = Point("endPoint", out, 11);
        const Ref<Node> out2 = Point("out2", out, 12);
        Point("endPoint", out, 13);
        Point("road", in, 1);
        Point("startPoint", in, 2);
        rowA = Place(CarType::car, "rowA", in, 3, out0);
        // This way point is a start and has a place of its own, and it leaves straight at an end,
        // so both of its roads begin or finish without a further point.
        atStart = Place(CarType::car, "startPoint", in, 4, firstEnd);
        rowC = Place(CarType::car, "rowC", in, 5, out2);

        const Ref<Node> q0 = Point("q0", bikeOut, 30);
        const Ref<Node> q1 = Point("q1", bikeOut, 31);
        Point("q2", bikeOut, 32);
        Point("b0", bikeIn, 20);
        // The ways out are crossed on purpose: the first bike place leaves by the second point and
        // the second by the first. A road out must follow `outPoint` and not the place's position
        // in its list.
        bikeA = Place(CarType::bycicle, "b1", bikeIn, 21, q1);
        bikeB = Place(CarType::bycicle, "b2", bikeIn, 22, q0);
    }

    Ref<Node> lot;
    Space rowA, atStart, rowC, bikeA, bikeB;
};

TEST_F(RoadsTest, VehiclesComeInFromTheNearestStartAndLeaveByTheFirstEnd) {
    struct Case {
        const char* road;
        std::function<Road()> make;
        List<float> xs;
    };
    // Cars enter from the nearest start at or before their way point: the row at 5 begins at 4,
    // not at 2. They leave through the place's way out up to the first end at or after it, so 10
    // leads to 11 and 12 to 13. A car without a place gets only the first start, and one leaving
    // unparked only the last end. Bikes use their list from its first child in and to its last
    // child out, but a bike that finds no place stops at 21, one short of the last.
    const Case cases[] = {
        {"car in, past a start", [&] { return mgr.GetEnterParkNavWPLst(rowA); }, {2, 3, 3.5f, 3.7f}},
        {"car in, at a start", [&] { return mgr.GetEnterParkNavWPLst(atStart); }, {4, 4.5f, 4.7f}},
        {"car in, after the second start", [&] { return mgr.GetEnterParkNavWPLst(rowC); }, {4, 5, 5.5f, 5.7f}},
        {"car out, to the first end", [&] { return mgr.GetQuitParkNavWPLst(rowA); }, {3.7f, 3.5f, 10, 11}},
        {"car out, joining at an end", [&] { return mgr.GetQuitParkNavWPLst(atStart); }, {4.7f, 4.5f, 11}},
        {"car out, to the last end", [&] { return mgr.GetQuitParkNavWPLst(rowC); }, {5.7f, 5.5f, 12, 13}},
        {"car finds no place", [&] { return mgr.GetPartrolNavWPLst(CarType::car); }, {2}},
        {"car leaves unparked", [&] { return mgr.GetLeaveNavWPLst(CarType::car); }, {13}},
        {"bike in", [&] { return mgr.GetEnterParkNavWPLst(bikeA); }, {20, 21, 21.5f, 21.7f}},
        {"bike in, further", [&] { return mgr.GetEnterParkNavWPLst(bikeB); }, {20, 21, 22, 22.5f, 22.7f}},
        {"bike out, to the last child", [&] { return mgr.GetQuitParkNavWPLst(bikeA); }, {21.7f, 21.5f, 31, 32}},
        {"bike out, past every end", [&] { return mgr.GetQuitParkNavWPLst(bikeB); }, {22.7f, 22.5f, 30, 31, 32}},
        {"bike finds no place", [&] { return mgr.GetPartrolNavWPLst(CarType::bycicle); }, {20, 21}},
        {"bike leaves unparked", [&] { return mgr.GetLeaveNavWPLst(CarType::bycicle); }, {30, 31, 32}},
    };
    for (const Case& each : cases) {
        const Road road = each.make();
        EXPECT_EQ(Xs(road), each.xs) << each.road;
        // Xs drops the height, so it is checked here for each point.
        for (const Vec3& point : road) EXPECT_EQ(point.y, NavPathMgr::kRoadHeight) << each.road;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The lists exist here and only the place does not fit them. That case gives an empty road in
// silence, unlike a world whose lists are missing.
TEST_F(RoadsTest, APlaceOffTheRoadsGetsNoRoadAndNoMessage) {
    Space stray = Place(CarType::car, "stray", lot, 40, nullptr);
    EXPECT_TRUE(mgr.GetEnterParkNavWPLst(stray).empty());
    EXPECT_TRUE(mgr.GetQuitParkNavWPLst(stray).empty());

    // The copy shares its nodes with `rowA`, so removing the check point affects both. The way in
    // does not need it and stays whole, while the way out cannot be found without it.
    Space noCheck = rowA;
    noCheck.spaceTrans->Parent()->Get<SpaceCheckPoint>()->Destroy();
    RunFrames();
    EXPECT_EQ(Xs(mgr.GetEnterParkNavWPLst(noCheck)), (List<float>{2, 3, 3.5f, 3.7f}));
    EXPECT_TRUE(mgr.GetQuitParkNavWPLst(noCheck).empty());

    // The vehicle type chooses the list. The nodes of a car row are not among the bike way points,
    // so the same place has no road for a bike.
    const Space bikeAsCar{
        .carType = CarType::bycicle, .spaceTrans = rowA.spaceTrans, .spaceInTrans = rowA.spaceInTrans};
    EXPECT_TRUE(mgr.GetEnterParkNavWPLst(bikeAsCar).empty());
    const Space nothing{.carType = CarType::MaxMark, .spaceTrans = rowA.spaceTrans, .spaceInTrans = rowA.spaceInTrans};
    EXPECT_TRUE(mgr.GetEnterParkNavWPLst(nothing).empty());
    EXPECT_TRUE(mgr.GetPartrolNavWPLst(CarType::MaxMark).empty());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(NavPathMgrTest, AWorldWithoutRoadsLogsEachAskingAndGivesNoRoad) {
    Ref<Node> list = Node::Create("EnterWayPoint");
    const Space car = Place(CarType::car, "row", list, 1, nullptr);
    // Moving its one way point away leaves a list that exists but is empty, so the way in is tried
    // with an empty list and the way out with none at all.
    list->Child(0)->SetParent(nullptr);
    const Space bike{.carType = CarType::bycicle, .spaceTrans = car.spaceTrans, .spaceInTrans = car.spaceInTrans};
    for (const Space& space : {car, bike}) {
        EXPECT_TRUE(mgr.GetEnterParkNavWPLst(space).empty());
        EXPECT_TRUE(mgr.GetQuitParkNavWPLst(space).empty());
        EXPECT_TRUE(mgr.GetPartrolNavWPLst(space.carType).empty());
        EXPECT_TRUE(mgr.GetLeaveNavWPLst(space.carType).empty());
    }
    // Four askings for each of two vehicles: a repeated asking is logged again and not just the
    // first.
    EXPECT_EQ(Log::ErrorCount(), 8);
}

TEST_F(RoadsTest, ANewCarParkModelGivesTheNextRoadsItsOwnPoints) {
    NavPathCtrl::Instance().Init();
    // This asking makes the manager read the old lot's points, so the later checks can tell a
    // fresh reading from a kept one.
    EXPECT_EQ(Xs(mgr.GetEnterParkNavWPLst(rowA)), (List<float>{2, 3, 3.5f, 3.7f}));

    // Lookups by name pass over inactive nodes, so hiding the old lot at once keeps it from being
    // found in place of the new one of the same name.
    lot->SetActive(false);
    lot->Destroy();
    const Ref<Node> bigger = Node::Create("ParkingLot");
    const Ref<Node> out = Point("endPoint", Node::Create("OutWayPoint", bigger), 60);
    Point("startPoint", Node::Create("EnterWayPoint", bigger), 50);
    const Space row = Place(CarType::car, "row", Node::Find("ParkingLot/EnterWayPoint"), 51, out);
    // Tells the controller that the model has changed. The manager then takes its points from the
    // new lot, with its start at 50 and its end at 60.
    GameEvent::refreshParkingLot.Raise();
    EXPECT_EQ(Xs(mgr.GetEnterParkNavWPLst(row)), (List<float>{50, 51, 51.5f, 51.7f}));
    EXPECT_EQ(Xs(mgr.GetQuitParkNavWPLst(row)), (List<float>{51.7f, 51.5f, 60}));

    // A closed world forgets its points, and the next reads its own at their first use.
    NavPathCtrl::Instance().OnCloseGame();
    // Hidden for the same reason, so that the list made next is the one found. It has no lot above
    // it, so the name of the list is enough.
    bigger->SetActive(false);
    Point("startPoint", Node::Create("EnterWayPoint"), 70);
    EXPECT_EQ(Xs(mgr.GetPartrolNavWPLst(CarType::car)), (List<float>{70}));
    GameEvent::refreshParkingLot.Raise();
    EXPECT_EQ(Xs(mgr.GetPartrolNavWPLst(CarType::car)), (List<float>{70}));
}

TEST_F(NavPathMgrTest, GateQueuesGrowTowardsTheCarParkAndCustomersLeaveByTheNearestWayOut) {
    const Ref<Node> enter = Node::Create("GateEnterWayPoint");
    for (const float x : {-0.33f, -0.11f, 0.11f, 0.33f}) Point("channel", enter, x, -1.62f);
    const Ref<Node> out = Node::Create("GateOutWayPoint");
    Point("west", out, -0.62f, -1.6f);
    Point("east", out, 0.62f, -1.6f);

    // Each place in a queue lies 0.05 further along z, so place 3 is 0.15 behind the channel's
    // point and place 0 is the point itself.
    const Vec3 third = mgr.GetGateEnterPointByIdx(1, 3);
    EXPECT_FLOAT_EQ(third.x, -0.11f);
    EXPECT_FLOAT_EQ(third.z, -1.62f + 0.15f);
    EXPECT_EQ(mgr.GetGateEnterPointByIdx(1, 0), Vec3(-0.11f, 0, -1.62f));
    // The four channels are 0 to 3. A number on either side of them gives a zero vector and logs
    // one error each.
    EXPECT_EQ(mgr.GetGateEnterPointByIdx(4, 0), Vec3());
    EXPECT_EQ(mgr.GetGateEnterPointByIdx(-1, 0), Vec3());
    EXPECT_EQ(Log::ErrorCount(), 2);

    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 spot = mgr.GetGateEnterPatrolPoint(2);
        const float side = spot.x - 0.11f;
        ASSERT_LE(std::abs(side), 0.1f + 1e-6f);
        ASSERT_NEAR(spot.z, -1.62f + 0.4f + side / 2, 1e-5f);
    }
    // Unlike the queue places, a patrol spot for an unknown channel is not logged, as the
    // unchanged count at the end shows.
    EXPECT_EQ(mgr.GetGateEnterPatrolPoint(4), Vec3());

    // At x = 0 both ways out are equally far and the first in the list wins. One hundredth to the
    // east is enough to choose the other.
    EXPECT_EQ(mgr.GetGateQuitPoint({0, 0, -1}), Vec3(-0.62f, 0, -1.6f));
    EXPECT_EQ(mgr.GetGateQuitPoint({0.01f, 0, -1}), Vec3(0.62f, 0, -1.6f));
    out->SetActive(false);
    // The points are kept after the first reading, so the hidden node takes effect only when they
    // are read again. Having no way out gives a zero vector without an error.
    mgr.InitGateWayPoint();
    EXPECT_EQ(mgr.GetGateQuitPoint({0, 0, -1}), Vec3());
    EXPECT_EQ(Log::ErrorCount(), 2);
}

// The position of a child in its parent is the farm's number, and the points are world positions:
// farm 1 stands at z = 5, so its point at 1 becomes (1, 0, 5). Without a place number the last
// point is the answer. After the points are taken in, the nodes that held them are gone from the
// scene.
TEST_F(NavPathMgrTest, FarmQueuesStandOnTheirFarmsPointsAndTheLastIsWhereNewcomersLook) {
    Build(R"(<node name="IdlePoint"><IdlePoint/>
               <node name="farm0"><node pos="1 0 0"/><node pos="2 0 0"/><node name="check" pos="3 0 0"/></node>
               <node name="farm1" pos="0 0 5"><node pos="1 0 0"/></node>
             </node>)");
    Build(R"(<node name="LeavePoint"><LeavePoint/><node pos="7 0 0"/><node pos="8 0 0"/></node>)");
    RunFrames();
    EXPECT_FALSE(Node::Find("IdlePoint"));
    EXPECT_FALSE(Node::Find("LeavePoint"));

    EXPECT_EQ(mgr.GetFarmGridCheckPoint(0), Vec3(3, 0, 0));
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(0, 1), Vec3(2, 0, 0));
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(1), Vec3(1, 0, 5));
    // Place 3 is one past farm 0's three points, and there is no farm 2. Both give a zero vector
    // in silence, while the same mistakes with GetFarmGridEnterPoint below are logged.
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(0, 3), Vec3());
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(2), Vec3());
    // A farm in space is reached by the pad, and there is none here.
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(9), Vec3());
    EXPECT_EQ(Log::ErrorCount(), 0);

    EXPECT_EQ(mgr.GetFarmGridEnterPoint(0, 0, 1), Vec3(2, 0, 0));
    EXPECT_EQ(mgr.GetFarmGridEnterPoint(0, 1, 1), Vec3(2, 0, 0));
    EXPECT_EQ(mgr.GetFarmGridEnterPoint(0, 0, 3), Vec3());
    EXPECT_EQ(mgr.GetFarmGridEnterPoint(2, 0, 0), Vec3());
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(LeavePoint::leavePoint.At(1), Vec3(8, 0, 0));

    // The next world's scene brings its own.
    Build(R"(<node><IdlePoint/><node><node pos="4 0 0"/></node></node>)");
    // No frame has run since the scene was built, so the points are taken in during the building.
    // They replace the old ones entirely: farm 1 had a point before and now has none.
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(0), Vec3(4, 0, 0));
    EXPECT_EQ(mgr.GetFarmGridCheckPoint(1), Vec3());
}

TEST_F(NavPathMgrTest, TradePointsAndStationsAreKeptForTheWorldThatRuns) {
    EXPECT_FALSE(mgr.farmGridEnterPoints());
    EXPECT_EQ(Log::ErrorCount(), 1);
    mgr.RefreshFarmGridEnterPoint(0);
    EXPECT_FALSE(mgr.farmGridEnterPoints());

    const Ref<Node> station = Node::Create("BalanceStationNode");
    const Ref<Node> other = Node::Create("BalanceStationNode");
    // The second node under the same number replaces the first. A number that was never set gives
    // null.
    mgr.SetBalanceStationEnterPoint(3, station);
    mgr.SetBalanceStationEnterPoint(3, other);
    EXPECT_EQ(mgr.GetBalanceStationEnterTrans(3), other);
    EXPECT_FALSE(mgr.GetBalanceStationEnterTrans(4));

    EXPECT_FALSE(mgr.balanceGetOffPoint());
    // The failed lookup just before is not remembered, so the node is found as soon as it exists.
    const Ref<Node> getOff = Node::Create("BalanceGetOffNode");
    EXPECT_EQ(mgr.balanceGetOffPoint(), getOff);

    mgr.OnCloseGame();
    EXPECT_FALSE(mgr.GetBalanceStationEnterTrans(3));
    // Closing drops the kept node, but the next asking would look it up by name again. It must be
    // hidden for the answer to be null.
    getOff->SetActive(false);
    EXPECT_FALSE(mgr.balanceGetOffPoint());
}

TEST_F(NavPathMgrTest, ARebuildAtTheGamesSettingsOpensNewGroundAtOnceAndKeepsWalkersGoing) {
    const auto floor = [](Vec3 at, Vec3 size) {
        const Ref<Node> node = Node::Create("floor");
        node->SetPosition(at);
        node->Add<NavSource>()->size = size;
        return node;
    };
    // Taking the sizes as full widths, the avenue covers z from -2.4 to -1.6 and the lane z from
    // -4.5 to -2.3. Their overlap of 0.1 joins them, so the walker can reach the far end of the
    // lane.
    floor({0, 0.008f, -2}, {1.7f, 0, 0.8f});
    floor({0.21f, 0.008f, -3.4f}, {0.26f, 0, 2.2f});
    mgr.RefreshNavMesh(false);
    const Ref<Node> walker = Node::Create("walker");
    walker->SetPosition({-0.7f, 0, -2.3f});
    const Ref<NavAgent> agent = walker->Add<NavAgent>();
    const Vec3 target{0.21f, 0, -4.4f};
    agent->SetDestination(target);
    RunSeconds(2);
    // The walker must still be on its way, or the rebuild below would not touch a path in use.
    EXPECT_FALSE(agent->HasArrived());

    // A farm and its lane open beside the avenue while the walker is on its way.
    const Vec3 yard{1.24f, 0, -3.5f};
    EXPECT_FALSE(NavMesh::CanWalk(target, yard));
    // This ground starts at x = 0.30 and the lane ends at 0.34, so the two overlap and the yard
    // becomes reachable.
    floor({1.15f, 0.008f, -3.5f}, {1.7f, 0, 1.58f});
    mgr.RefreshNavMesh(false);
    // Asked with no frame in between: the new ground has to be usable when the rebuild returns.
    EXPECT_TRUE(NavMesh::CanWalk(target, yard));
    // The destination is not set again, so arriving shows that the agent kept it through the
    // rebuild.
    RunSeconds(15);
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_FLOAT_EQ(walker->Position().x, target.x);
    EXPECT_FLOAT_EQ(walker->Position().z, target.z);
}

}  // namespace
}  // namespace fm
