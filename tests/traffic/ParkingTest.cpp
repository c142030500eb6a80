/*
 * Raises the game's events for vehicles that come and leave, and checks the places, counts and
 * roads of the car park. A test first brings the lot to a known state by marking places taken or
 * by setting a level, then raises an event, and either looks at once or lets the game run for some
 * seconds. The managers are shared instances and some of their state is static, so the fixtures
 * put it back when a test ends. Passengers are stopped in the main fixture and left running in the
 * one for the underground, while the test of stored levels writes its save before the world boots.
 */
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/items/AttributeMgr.h"
#include "support/GameTest.h"
#include "traffic/parking/ParkingLot.h"
#include "traffic/parking/ParkingLotCtrl.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/RemainSpaceUI.h"
#include "traffic/parking/SpaceCheckPoint.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/CarCtrl.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

// Goes up by one when a vehicle gets a place, and stays as it is when one is turned away.
constexpr int kWorkTimesId = 39910;

/// A booted first world, whose car park the test fills or levels as it needs.
class ParkingTest : public GameTest {
protected:
    ParkingTest() {
        Do("ready");
        // The vehicles are watched alone: nobody gets out to shop and come back.
        CustomerCtrl::Instance().OnCloseGame();
    }
    ~ParkingTest() override {
        // Static state outlives the fixture: the campaign test leaves 0.5 here, and the
        // underground tests leave vehicles counted in PathMgr.
        UIMainMenuPanel::addAdEffect = 0;
        PathMgr::ChangeLand();
    }

    static ParkingLotMgr& Lot() { return ParkingLotMgr::Instance(); }
    // This is the lot's own map, not a copy: a flag set through it is what the next arriving
    // vehicle meets.
    static OrderedMap<int, Space>& Places() { return Lot().GetParkingLot()->spaceMap; }

    static void FillLot() {
        // Marks the places as taken without putting vehicles there, so CarMgr::carDic gains no
        // entries. A test that then frees one place knows where the next vehicle must go.
        for (auto& [id, space] : Places()) space.isEmpty = false;
    }

    static void SetLevel(int level) {
        // The level has to be set first, since the lot is built from the info that holds it.
        Lot().SetParkingLotLv(level);
        ParkingLotCtrl::Instance().CreateParkingLot(Lot().GetParkingLotInfo());
    }

    static double WorkTimes() { return AttributeMgr::Instance().GetAttributeValue(kWorkTimesId); }

    /// An underground car park with one of each vehicle and roads of one point, so that vehicles are down at once.
    static Ref<PathMgr> MakeUnderground() {
        const Ref<Node> root = Node::Create("Underground");
        const auto point = [&](const char* name, Vec3 at) {
            const Ref<Node> node = Node::Create(name, root);
            node->SetPosition(at);
            return node;
        };
        const Ref<Node> down = point("down", {2.1f, 0, 0.4f});
        const Ref<Node> up = point("up", {2.1f, 0, 1.6f});
        // The root stays inactive while the component is added and its fields are filled, so that
        // it becomes active with its prefabs and roads in place.
        root->SetActive(false);
        const Ref<PathMgr> underground = root->Add<PathMgr>();
        underground->cars = {Template::Find("Prefabs/Car/car_sedan")};
        underground->bicycles = {Template::Find("Prefabs/Car/bike_city")};
        underground->rootCar = root;
        underground->bornPosCar = underground->bornPosBicycle = underground->carIn1 = underground->bickycleIn1 = down;
        underground->carEnter0 = underground->bicycleEnter0 = {down};
        underground->carOut1 = underground->bicycleOut1 = {up};
        root->SetActive(true);
        return underground;
    }
};

TEST_F(ParkingTest, AVehicleIsAskedForEachTimeTheIntervalHasPassedShortenedByACampaign) {
    struct Case {
        float campaign;
        float share;
    };
    // The share of the interval that is left is one minus the campaign: 0.5 halves it.
    for (const Case c : {Case{0, 1}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.campaign);
        UIMainMenuPanel::addAdEffect = c.campaign;
        const float interval = Lot().GetParkingLotInfo()->rate * c.share;
        ASSERT_GT(interval, 1);
        const Ref<Node> probe = Node::Create("probe");
        List<double> times;
        GameEvent::doSpawnCarEvent.Add(probe, [&times] { times.push_back(Time::Elapsed()); });
        // The timer may stand anywhere when the listening begins. The first event comes within one
        // interval and the third within three, give or take a few frames, which the extra second
        // covers.
        RunSeconds(interval * 3 + 1);
        // The listener refers to the list of this pass, so its owner goes before the list does.
        probe->DestroyNow();

        ASSERT_GE(times.Count(), 3);
        for (int i = 1; i < times.Count(); ++i) {
            EXPECT_GT(times[i] - times[i - 1], interval - 0.001);
            // Time moves in whole frames, so an event can come up to one frame after its interval
            // has passed, but not before; 0.001 allows for rounding.
            EXPECT_LE(times[i] - times[i - 1], interval + Time::kFrame + 0.001);
        }
    }
}

TEST_F(ParkingTest, AFullLotBelowTheUndergroundTurnsVehiclesAwayWithoutAPlaceOrACount) {
    FillLot();
    const int parked = CarMgr::Instance().GetCurSceneCarCount();
    const double work = WorkTimes();
    const int vehicles = Node::Find("CarNode")->ChildCount();

    GameEvent::doSpawnCarEvent.Raise();

    EXPECT_EQ(CarMgr::Instance().GetCurSceneCarCount(), parked);
    EXPECT_EQ(WorkTimes(), work);
    // The vehicle is still made, as one more child of CarNode; it is only denied a place and left
    // out of the counts.
    EXPECT_EQ(Node::Find("CarNode")->ChildCount(), vehicles + 1);
    EXPECT_EQ(Lot().GetRemainSpaceCount(), 0);
}

TEST_F(ParkingTest, TheBoardShowsTheFreePlacesOnEachRefresh) {
    const Ref<RemainSpaceUI> board = Lot().remainSpaceUI;
    ASSERT_TRUE(board);
    FillLot();
    // One free place in a full lot must read "1". The flag is set directly, so the refresh is
    // raised by hand.
    Places().At(2).isEmpty = true;
    ParkingLotUIEvent::refreshParkingLotUI.Raise();
    EXPECT_EQ(board->remainSpaceTxt->Content(), "1");
}

TEST_F(ParkingTest, AFreePlaceIsTakenAndCounted) {
    FillLot();
    // With a single free place the vehicle can only get id 3, which is also its key in carDic.
    Places().At(3).isEmpty = true;
    const double work = WorkTimes();
    const Ref<Node> probe = Node::Create("probe");
    List<FinanceStatusType> finance;
    FarmManagementEvent::refreshFinanceUI.Add(probe, [&finance](FinanceStatusType type) { finance.push_back(type); });

    GameEvent::doSpawnCarEvent.Raise();

    // No frame has run since the event: the place is taken when the vehicle is sent, not when it
    // arrives. Otherwise a second vehicle could be given the same place meanwhile.
    EXPECT_FALSE(Places().At(3).isEmpty);
    EXPECT_TRUE(CarMgr::Instance().carDic.Contains(3));
    EXPECT_EQ(WorkTimes(), work + 1);
    // A full lot gives null here, not some taken place.
    EXPECT_EQ(Lot().GetEmptySpace(), nullptr);
    // The vehicle brings its passengers' kinds along, and the farm report hears of the fuller lot.
    EXPECT_FALSE(CarMgr::Instance().GetCarByParkId(3)->customerInfos.empty());
    EXPECT_EQ(finance, List<FinanceStatusType>{FinanceStatusType::ParkOccupancy});
    probe->DestroyNow();
}

TEST_F(ParkingTest, AFullLotFromLevelThirteenSendsTwoCarsAndFourBikesDownAndThenTurnsAway) {
    MakeUnderground();
    SetLevel(PathMgr::parkLvUnder);
    // Filled after the level is set, since a new level adds places that are still empty.
    FillLot();
    // The places above are all taken, so the 6 are the underground's own: 2 for cars and 4 for
    // bikes.
    EXPECT_EQ(Lot().GetRemainSpaceCount(), 6);

    // Eight arrivals for six rooms: the counts must stop at their limits while the rest are turned
    // away.
    for (int i = 0; i < 8; ++i) GameEvent::doSpawnCarEvent.Raise();

    EXPECT_EQ(PathMgr::underCountCar, 2);
    EXPECT_EQ(PathMgr::underCountBicycle, 4);
    EXPECT_EQ(Lot().GetRemainSpaceCount(), 0);
}

TEST_F(ParkingTest, AnUndergroundVehicleDrivesDownGoesUpOnceAndItsRoomComesBack) {
    // The world's own roads down and up.
    const Ref<PathMgr> underground = PathMgr::Current();
    ASSERT_TRUE(underground);
    SetLevel(PathMgr::parkLvUnder);
    // A new model lets the next vehicle come at once.
    RunFrames(1);
    FillLot();
    // While enabled, the lot sends for vehicles by itself, and one of them could take a room and
    // upset the counts below.
    Lot().GetParkingLot()->SetEnabled(false);
    const Ref<IPath> car = underground->Instantiate(CarType::car);
    RunSeconds(15);
    ASSERT_TRUE(car);
    // Once down, the vehicle is hidden but kept, since the same one drives up again later.
    EXPECT_FALSE(car->node->IsActive());
    EXPECT_EQ(Lot().GetRemainSpaceCount(), 5);

    car->Leave();
    // The second call must change nothing: counting it would bring the cars to -1 and the free
    // rooms to 7.
    car->Leave();

    EXPECT_EQ(PathMgr::underCountCar, 0);
    EXPECT_EQ(Lot().GetRemainSpaceCount(), 6);
    RunSeconds(20);
    // After the drive up the vehicle is destroyed, which empties the reference. Vehicles of the
    // lot above are only switched off and go back to a pool.
    EXPECT_FALSE(car);
}

TEST_F(ParkingTest, AParkedVehicleWaitsWithItsPassengersUntilItIsToldThatTheLastIsBack) {
    FillLot();
    Space& space = Places().At(0);
    space.isEmpty = true;
    GameEvent::doSpawnCarEvent.Raise();
    const Ref<Car> car = CarMgr::Instance().GetCarByParkId(0);
    ASSERT_TRUE(car);
    // A short road from just before the place, through its entry, to where the vehicle stands.
    // Setting the vehicle on its first point spares the test the drive through the world.
    const Road road{space.spaceTrans->Position() + Vec3(0, 0, 0.3f), space.spaceTrans->Position(),
                    space.spaceInTrans->Position()};
    car->node->SetPosition(road[0]);
    // The last argument is true for driving in; the test of the fullest lot passes false for
    // driving out.
    car->SetDestination(road, 0, true);

    const Ref<Node> probe = Node::Create("probe");
    List<int> arrived;
    // Other vehicles come and park meanwhile; this one must arrive once.
    GameEvent::onCarArriveSpace.Add(probe, [&arrived](int id, int loadCount, const List<CustomerInfo>&, bool isUnder) {
        if (id != 0) return;
        EXPECT_GT(loadCount, 0);
        EXPECT_FALSE(isUnder);
        arrived.push_back(id);
    });
    RunSeconds(60);
    probe->DestroyNow();

    EXPECT_EQ(arrived, List<int>{0});
    // A minute has passed and it still stands there: it leaves on the event, not after a time.
    EXPECT_EQ(car->state, CarState::Arrive);
    EXPECT_FALSE(space.isEmpty);
    EXPECT_LT(Distance(car->node->Position(), space.spaceInTrans->Position()), 0.001f);

    GameEvent::doCarLeave.Raise(0);

    // The place is free as soon as the event is raised, before the vehicle has driven away.
    EXPECT_TRUE(space.isEmpty);
    EXPECT_FALSE(CarMgr::Instance().carDic.Contains(0));
    // Told twice, it reports that the place has no vehicle, and frees nothing else.
    const int errors = Log::ErrorCount();
    GameEvent::doCarLeave.Raise(0);
    EXPECT_EQ(Log::ErrorCount(), errors + 2);
    EXPECT_TRUE(space.isEmpty);
}

TEST_F(ParkingTest, ALevelUpKeepsEachPlaceAndItsVehicleAndAddsCarPlacesBeforeBikePlaces) {
    Places().At(1).isEmpty = false;
    // Ids count from 0 without gaps, so the number of places before is also the id of the first
    // new one.
    const int before = Places().Count();
    const int cars = Lot().GetCarSpaceCount() + 1;

    SetLevel(2);

    EXPECT_GT(Places().Count(), before);
    EXPECT_FALSE(Places().At(1).isEmpty);
    for (const auto& [id, space] : Places()) {
        // The key and the id inside must agree, since vehicles and events name a place by this
        // number alone.
        EXPECT_EQ(space.spaceId, id);
        ASSERT_TRUE(space.spaceTrans);
        EXPECT_TRUE(space.spaceInTrans);
    }
    // The new car places come straight after the old bike places.
    EXPECT_EQ(Places().At(before).carType, CarType::car);
    EXPECT_EQ(Places().At(cars - 1).carType, CarType::car);
    // The last old place is still a bike's: new places are added behind the old ones, which keep
    // their ids and kinds, so that a parked vehicle's id stays good.
    EXPECT_EQ(Places().At(before - 1).carType, CarType::bycicle);
}

TEST_F(ParkingTest, TheTrainComesOnceAtATimeUnloadsAndGoes) {
    const Ref<Node> probe = Node::Create("probe");
    List<int> riders;
    GameEvent::onVipCarArrive.Add(probe, [&riders](int count, const List<CustomerInfo>&) { riders.push_back(count); });

    GameEvent::doSpawnVipCarEvent.Raise(5);
    // Dropped, neither queued nor added to the first call: the riders below are 5, not 9 or 14.
    GameEvent::doSpawnVipCarEvent.Raise(9);
    RunSeconds(7);
    EXPECT_EQ(riders, List<int>{5});
    EXPECT_TRUE(CarMgr::Instance().hasTrain);

    // The customers are stopped in this fixture, so no last rider sends the train away and the
    // test does it. The train answers to 999 where a car has the id of its place.
    GameEvent::doCarLeave.Raise(999);
    RunSeconds(6);
    probe->DestroyNow();
    EXPECT_FALSE(CarMgr::Instance().hasTrain);
    EXPECT_FALSE(Node::Find("CarNode/vipTrain(Clone)"));
}

/// The roads that the way points of a lot make, read as the navigation does: into a place from the nearest
/// "startPoint" before its way point, and out from its way out to the first "endPoint" after it (bikes: to the end).
Road RoadIn(const Space& space) {
    const Ref<Node> point = space.spaceTrans->Parent();
    const List<Ref<Node>> points = point->Parent()->Children();
    Road road;
    // Walks backwards and skips the points behind the place's own. With the children startPoint,
    // a, b, c and a place at b, it finds b, a, startPoint. Each goes in at the front, which gives
    // the driving order startPoint, a, b. Without a "startPoint" the road begins at the first
    // child.
    for (int i = points.Count() - 1, met = 0; i >= 0; --i) {
        met = met || points[i] == point;
        if (!met) continue;
        road.insert(road.begin(), points[i]->Position());
        if (points[i]->Name() == "startPoint") break;
    }
    road.push_back(space.spaceTrans->Position());
    road.push_back(space.spaceInTrans->Position());
    return road;
}

Road RoadOut(const Space& space) {
    const Ref<Node> way = space.spaceTrans->Parent()->Get<SpaceCheckPoint>()->outPoint;
    // Leaving begins with the last two points of the way in, reversed: from the stand to the
    // entry.
    Road road{space.spaceInTrans->Position(), space.spaceTrans->Position()};
    bool met = false;
    for (const Ref<Node>& point : way->Parent()->Children()) {
        // The points before the way out are skipped and the way out itself is kept: of x, out, y,
        // endPoint, z the road takes out, y, endPoint.
        met = met || point == way;
        if (!met) continue;
        road.push_back(point->Position());
        if (point->Name() == "endPoint") break;
    }
    return road;
}

TEST_F(ParkingTest, EveryPlaceOfTheFullestLotCanBeDrivenIntoAndOutOf) {
    SetLevel(12);
    // No other arrivals, which would take the vehicles back out of the pool.
    Lot().GetParkingLot()->SetEnabled(false);
    List<Ref<Car>> cars;
    for (auto& [id, space] : Places()) {
        // The kind follows the place, so that bike places are tried with bikes.
        const Ptr<const CarInfo> kind = CarMgr::Instance().GetCarInfoByCarType(space.carType);
        // Made directly and not through the spawn event, so that one vehicle for each place can
        // set out at the same time.
        const Ref<Car> car = CarCtrl::Instance().CreateCar(*kind);
        ASSERT_TRUE(car);
        car->SetDestination(RoadIn(space), id, true);
        cars.push_back(car);
    }
    RunSeconds(30);
    for (const Ref<Car>& car : cars) {
        const Space& space = Places().At(car->spaceId);
        EXPECT_EQ(car->state, CarState::Arrive) << space.spaceTrans->Name();
        EXPECT_LT(Distance(car->node->Position(), space.spaceInTrans->Position()), 0.001f) << space.spaceTrans->Name();
        // The vehicle remembers its place from the drive in, which is how the matching way out is
        // found here.
        car->SetDestination(RoadOut(space), car->spaceId, false);
    }
    RunSeconds(30);
    for (const Ref<Car>& car : cars) {
        // At the end of the way out the vehicle is reset and switched off for the pool, so the
        // reference stays good.
        EXPECT_EQ(car->state, CarState::None);
        EXPECT_FALSE(car->node->IsActive());
    }
}

/// A booted first world whose customers are left to come and go.
class UndergroundPassengersTest : public GameTest {
protected:
    UndergroundPassengersTest() { Do("ready"); }
    ~UndergroundPassengersTest() override { PathMgr::ChangeLand(); }
};

TEST_F(UndergroundPassengersTest, AVehicleAtTheFootOfTheRampLetsItsPassengersOutThere) {
    const Ref<PathMgr> underground = PathMgr::Current();
    ASSERT_TRUE(underground);
    ParkingLotMgr& lot = ParkingLotMgr::Instance();
    lot.SetParkingLotLv(PathMgr::parkLvUnder);
    ParkingLotCtrl::Instance().CreateParkingLot(lot.GetParkingLotInfo());
    lot.GetParkingLot()->SetEnabled(false);

    for (const CarType type : {CarType::car, CarType::bycicle}) {
        const Ref<IPath> vehicle = underground->Instantiate(type);
        ASSERT_TRUE(vehicle);
        RunSeconds(15);
        ASSERT_TRUE(vehicle);
        EXPECT_FALSE(vehicle->node->IsActive());
        int passengers = 0;
        // Customers know their vehicle, not the other way round, so the passengers are counted by
        // looking back from each one. Comparing with this very vehicle keeps the car's passengers
        // out of the bike's count. An entry may be empty, hence the check.
        for (const auto& [id, customer] : CustomerMgr::Instance()._customerDicByGUID) {
            if (customer && customer->_path == vehicle) ++passengers;
        }
        EXPECT_GT(passengers, 0) << (type == CarType::car ? "car" : "bike");
    }
}

}  // namespace

class ParkingSaveTest : public GameTest {};

TEST_F(ParkingSaveTest, StoredLevelsOutsideTheTablesLoadAsTheNearestThatExist) {
    // Must come before "ready", which boots the world and reads the save. The two levels miss
    // their tables on both sides: 0 rises to 1, and 9999 falls to the highest rate level.
    Do("put save parkingLotSaveDataKey {\"parkLv\":0,\"parkRateLv\":9999}\nready");
    const ParkingLotMgr& lot = ParkingLotMgr::Instance();
    EXPECT_EQ(lot.GetParkingLotInfo()->parkLv, 1);
    EXPECT_EQ(lot.GetParkingLotInfo()->parkRateLv, lot.MaxLvRate());
    EXPECT_TRUE(lot.GetParkingLot());
    // A level beyond the last counts as the last too, not only the last one itself.
    EXPECT_TRUE(lot.CheckIsMaxRateLv(lot.GetParkingLotInfo()->parkRateLv + 1));
    EXPECT_FALSE(lot.CheckIsMaxLv(2));
}

}  // namespace fm
