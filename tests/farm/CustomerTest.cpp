/*
 * Drives customers through walks, check-in, drinks, sales, waiting and leaving by stepping
 * simulated time, then checks the events they raise and the lists the manager keeps. A test
 * usually makes a customer, gives it work, runs seconds or frames and compares a counter before
 * and after the moment something is due. Events, the manager, the controller and the trade speed
 * are shared by the whole program, so listeners filter by customer id and are cancelled at the
 * end. Tests that expect the controller to react to a raised event call Init first and OnCloseGame
 * last.
 */
#include "app/GameComponents.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/customers/IWay.h"
#include "foundation/GameEvent.h"
#include "foundation/names/GameObjectTag.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/config/builtin/GameConst.h"
#include "support/EngineTest.h"
#include "traffic/paths/LeavePoint.h"
#include "traffic/vehicles/IPath.h"

namespace fm {
namespace {

/// Customers on a plain floor, each made by hand and registered as the controller would.
class CustomerTest : public EngineTest {
protected:
    // The floor is a navigation source that does not block, giving agents a surface of 10 by 10 to
    // walk on. The trade speed is static and outlives a test, so it is set here as well as in the
    // destructor; a test that raises it cannot shorten the timings of the next one.
    CustomerTest() {
        RegisterGameComponents();
        const auto floor = Node::Create("floor");
        const auto source = floor->Add<NavSource>();
        source->size = {10, 0, 10};
        source->blocks = false;
        UIMainMenuPanel::tradeSpeed = 1;
    }
    ~CustomerTest() override { UIMainMenuPanel::tradeSpeed = 1; }

    // The id has to be set before the customer is registered, because the manager is handed no id
    // of its own and later finds the customer by it. Customers made without a space id all share
    // space 1, which matters wherever a test counts places or passengers.
    Ref<Customer> Make(Vec3 position = {}, int spaceId = 1) {
        const auto go = Node::Create("customer");
        go->SetPosition(position);
        go->Add<NavAgent>();
        const auto customer = go->Add<Customer>();
        customer->SetCustomerInfo({1, "npc1", 1, 1});
        customer->customerSceneId = ++lastId;
        Mgr().AddToCustomerDic(spaceId, customer);
        return customer;
    }

    static CustomerMgr& Mgr() { return CustomerMgr::Instance(); }

    /// Counts the raises of an event about one customer.
    template <class... Args>
    static Subscription Count(Event<int, Args...>& event, int& count, int id) {
        // The handler keeps a reference to the caller's counter, so the subscription must be
        // cancelled before that counter goes out of scope. Raises about other customers add 0,
        // which lets several customers use the same event in one test.
        return event.Add(Owner::WholeRun(), [&count, id](int who, Args...) { count += who == id ? 1 : 0; });
    }

    // Raised before use, so ids run 1, 2, 3. GoogleTest builds a new fixture for every test, which
    // starts the numbering again.
    int lastId = 0;
};

TEST_F(CustomerTest, EachWalkAnnouncesItsOwnArrivalOnce) {
    struct Case {
        CustomerWorkType work;
        Event<int>* event;
    };
    // Only events that carry nothing but the id fit this table. The walk to the exit is tested
    // after the loop because its event also carries a flag. Two kinds of work share onBackToCar:
    // going back normally and giving up after waiting too long.
    const Case cases[] = {
        {CustomerWorkType::GoToCheckPoint, &GameEvent::onArriveChannelPoint},
        {CustomerWorkType::GoToFarmCheckPoint, &GameEvent::onArriveFarmCheckPoint},
        {CustomerWorkType::GoToFarmGrid, &GameEvent::onArriveFarmEnterPoint},
        {CustomerWorkType::Patrol, &GameEvent::onArrivePatrol},
        {CustomerWorkType::GoToBalanceStation, &GameEvent::onArriveBalanceStation},
        {CustomerWorkType::GoToBalanceGetOffPoint, &GameEvent::onArriveBalanceGetOffPoint},
        {CustomerWorkType::GoBackCar, &GameEvent::onBackToCar},
        {CustomerWorkType::WaitOverTime, &GameEvent::onBackToCar},
    };
    for (const Case& walk : cases) {
        const auto customer = Make({-1, 0, 0});
        int arrivals = 0;
        const auto listener = Count(*walk.event, arrivals, customer->customerSceneId);
        // The way is about 2.06 long, so at 0.3 a second, the pace used for kOneStep further down,
        // it takes about 7 seconds. One second is therefore too early for an arrival, and the 12
        // that follow leave several seconds in which a second raise would show up.
        customer->SetDestination({1, 0, 0.5f}, walk.work, false);
        RunSeconds(1);
        EXPECT_EQ(arrivals, 0) << static_cast<int>(walk.work);
        RunSeconds(12);
        EXPECT_EQ(arrivals, 1) << static_cast<int>(walk.work);
        EXPECT_EQ(customer->_curState, CustomerState::Idle);
        listener.Cancel();
    }

    const auto leaving = Make({-1, 0, 0});
    bool cart = false;
    int exits = 0;
    const auto listener = GameEvent::onArriveExit.Add(Owner::WholeRun(), [&](int, bool showCart) {
        ++exits;
        cart = showCart;
    });
    // The walk is started with true as its third argument, and the exit event is expected to
    // report true for the cart. The way is about 1.41 long, roughly 5 of the 8 seconds.
    leaving->SetDestination({0, 0, 1}, CustomerWorkType::GoToExit, true);
    RunSeconds(8);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(cart);
    listener.Cancel();
}

TEST_F(CustomerTest, TheWayBackEndsFurtherFromItsPointThanAnyOtherWalk) {
    // Held still 0.1 from its point: near enough for a vehicle, too far for a queue place.
    const Vec3 point{1, 0, 0};
    const auto home = Make();
    const auto queued = Make();
    int backs = 0;
    int queues = 0;
    const auto a = Count(GameEvent::onBackToCar, backs, home->customerSceneId);
    const auto b = Count(GameEvent::onArriveChannelPoint, queues, queued->customerSceneId);
    for (const auto& customer : {home, queued}) {
        customer->SetDestination(
            point, customer == home ? CustomerWorkType::GoBackCar : CustomerWorkType::GoToCheckPoint, false);
        // Stopping the agent and placing the figure by hand at x 0.9 takes walking out of the
        // test: only the arrival distance of each kind of work decides. The queue walk stands in
        // for the other kinds here.
        customer->node->Get<NavAgent>()->isStopped = true;
        customer->node->SetPosition(point - Vec3{0.1f, 0, 0});
    }
    RunFrames(3);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(queues, 0);
    a.Cancel();
    b.Cancel();
}

TEST_F(CustomerTest, CheckInRunsAtTheBoostedSpeedAndTheChannelBoostEndsItAtOnce) {
    const auto boosted = Make();
    const auto cut = Make();
    int boostedDone = 0;
    int cutDone = 0;
    const auto a = Count(GameEvent::onCheckInFinish, boostedDone, boosted->customerSceneId);
    const auto b = Count(GameEvent::onCheckInFinish, cutDone, cut->customerSceneId);
    // Has to come before the check-ins start. At speed 2 a check-in of 4 takes 2 seconds: not
    // finished after 0.2 + 0.1 + 1.5 = 1.8, finished after 2.1. The one of 60 would still need 30
    // seconds, so its end within 0.1 second of ChannelEffect can only come from that call.
    UIMainMenuPanel::tradeSpeed = 2;
    boosted->DoCheckIn(4);
    cut->DoCheckIn(60);
    RunSeconds(0.2f);
    cut->ChannelEffect();
    RunSeconds(0.1f);
    EXPECT_EQ(cutDone, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(boostedDone, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(boostedDone, 1);
    EXPECT_EQ(boosted->_curState, CustomerState::Idle);
    a.Cancel();
    b.Cancel();
}

TEST_F(CustomerTest, AtAMachineItDrinksForTwoAndAHalfSecondsOnce) {
    const auto customer = Make();
    int drinks = 0;
    const auto listener = Count(GameEvent::onDrinkingComplete, drinks, customer->customerSceneId);
    customer->SetDestination({0.3f, 0, 0}, CustomerWorkType::GoToVending, true, {0.3f, 0, 0.2f});
    // Stops at the first frame in which the customer drinks, so the times below count from the
    // start of the drink and not from the walk. The limit of 60 frames keeps a customer that never
    // arrives from hanging the test; the assertion then reports it.
    for (int frame = 0; frame < 60 && customer->_curState != CustomerState::Drink; ++frame) RunFrames();
    ASSERT_EQ(customer->_curState, CustomerState::Drink);
    RunSeconds(2.4f);
    EXPECT_EQ(drinks, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(drinks, 1);
    EXPECT_TRUE(customer->isDrinked);
    EXPECT_EQ(customer->_curState, CustomerState::Idle);
    listener.Cancel();
}

TEST_F(CustomerTest, ADelayedStepOfAVisitThatHasEndedDoesNothingInTheNextVisit) {
    Build(R"(<node><Pool name="Game" folders="Prefabs/Customer"/></node>)");
    const CustomerInfo kind{1, "npc1", 1, 1};
    auto& ctrl = CustomerCtrl::Instance();
    const auto first = ctrl.CreateCustomer(kind, {}, false);
    ASSERT_TRUE(first);
    int steps = 0;
    // First shows that a delayed step does run when the visit lasts: due after 1 second, seen
    // after 1.5. Without this, the unchanged count at the end could also mean that After never
    // runs anything.
    first->After(1, [&] { ++steps; });
    RunSeconds(1.5f);
    EXPECT_EQ(steps, 1);
    first->After(1, [&] { ++steps; });
    // The visit ends while the second step is still pending. The pool then reuses the same object,
    // so a step tied only to the object would run in the new visit and bring the count to 2.
    first->DoDestroy();
    const auto again = ctrl.CreateCustomer(kind, {}, false);
    ASSERT_EQ(again, first) << "the pool hands the same figure out again";
    RunSeconds(1.5f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(again->_curState, CustomerState::Idle);
}

TEST_F(CustomerTest, ASaleCompletesAlsoAtAFarmWithoutALeavePoint) {
    // The leave points are static and shared between tests, hence the clearing before and after.
    // Farm 2 gets a point and farm 3 none, which are the two cases compared.
    LeavePoint::leavePoint.Clear();
    LeavePoint::leavePoint[2] = {0.4f, 0, -0.6f};
    List<std::pair<int, int>> sales;
    const auto listener = GameEvent::onTradeComplete.Add(Owner::WholeRun(), [&](int id, int farmId) {
        sales.push_back({id, farmId});
    });
    const auto there = Make({1, 0, 1});
    const auto nowhere = Make({1, 0, 1});
    there->checkFarm = 2;
    nowhere->checkFarm = 3;
    // No frame runs between these calls and the checks, so the sale event and the move to the
    // leave point must both happen inside DoTradeNew. Without a leave point the customer stays at
    // x 1, but its sale is still reported.
    there->DoTradeNew();
    nowhere->DoTradeNew();
    EXPECT_EQ(sales, (List<std::pair<int, int>>{{there->customerSceneId, 2}, {nowhere->customerSceneId, 3}}));
    EXPECT_NEAR(there->node->Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(nowhere->node->Position().x, 1, 1e-4f);
    LeavePoint::leavePoint.Clear();
    listener.Cancel();
}

TEST_F(CustomerTest, AfterASaleOnAnIslandFarmItTakesThePadBackAndKeepsItsNextFarm) {
    const auto hubNode = Node::Create("hub");
    // The hub stays inactive until its nodes are filled in, so that activating it finds them all
    // in place.
    hubNode->SetActive(false);
    const auto hub = hubNode->Add<ObjMgr>();
    hub->tempCanvas = Node::Create("tempCanvas");
    hub->godCar = Node::Create("godCar");
    hub->spaceEnter = Node::Create("spaceEnter");
    hub->spaceEnter->SetPosition({-1, 0, -1});
    hub->spaceLeave2 = Node::Create("spaceLeave2");
    hub->spaceLeave2->SetPosition({1, 0, 0});
    hubNode->SetActive(true);
    CustomerCtrl::Instance().Init();
    const auto customer = Make({0.5f, 0, 0});
    Mgr().SetTradeGridIds(customer->customerSceneId, {9, 4});
    customer->checkFarm = 9;

    // Raised by hand in place of a real sale. The controller must strike farm 9 off the list,
    // leaving 4, and send the customer to the leaving pad at x 1.
    GameEvent::onTradeComplete.Raise(customer->customerSceneId, 9);
    EXPECT_EQ(customer->_curState, CustomerState::GoToLeave);
    EXPECT_EQ(*Mgr().GetTradeGridIdsByGUID(customer->customerSceneId), (List<int>{4}));
    // The pad is 0.5 away, under 2 seconds at 0.3 a second, and 90 frames are 3 seconds at 30 a
    // second. The loop ends with the state change, before the customer can walk far from where it
    // was put.
    for (int frame = 0; frame < 90 && customer->_curState == CustomerState::GoToLeave; ++frame) RunFrames();
    // Put on the mainland's pad, from which it may already have taken a step.
    constexpr float kOneStep = 0.3f / 30;
    EXPECT_NEAR(customer->node->Position().x, -1, kOneStep);
    EXPECT_NEAR(customer->node->Position().z, -1, kOneStep);
    EXPECT_NE(customer->_curState, CustomerState::GoToLeave);
    // Checked again after the transfer: taking the pad must not strike off another farm, or the
    // customer would arrive with nowhere to go.
    EXPECT_EQ(*Mgr().GetTradeGridIdsByGUID(customer->customerSceneId), (List<int>{4}));
    CustomerCtrl::Instance().OnCloseGame();
}

TEST_F(CustomerTest, AGateWaiterGivesUpAfterOneToOneAndAHalfSeconds) {
    const auto customer = Make();
    int giveUps = 0;
    const auto listener = Count(GameEvent::onWaitOverTime, giveUps, customer->customerSceneId);
    Mgr().AddToGateWaitingCustomerDic(customer);
    // Added twice on purpose. A duplicate entry would make the customer give up twice, which the
    // last check, about 4.5 seconds in, would catch.
    Mgr().AddToGateWaitingCustomerDic(customer);
    RunSeconds(0.95f);
    EXPECT_EQ(giveUps, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(giveUps, 1);
    RunSeconds(3);
    EXPECT_EQ(giveUps, 1);
    listener.Cancel();

    // A clock set back a year while it waits does not keep it there for a year.
    const auto other = Make();
    int otherGiveUps = 0;
    const auto otherListener = Count(GameEvent::onWaitOverTime, otherGiveUps, other->customerSceneId);
    Mgr().AddToGateWaitingCustomerDic(other);
    engine->SetClock(Time::Now().AddDays(-365));
    // Shorter than the usual minimum of one second, so a clock that jumps backwards is expected to
    // end the wait at once, not to start it afresh.
    RunSeconds(0.6f);
    EXPECT_EQ(otherGiveUps, 1);
    otherListener.Cancel();
}

TEST_F(CustomerTest, AVehicleCountsOnlyItsOwnPassengers) {
    // A car in place 3 brought three; two underground vehicles happen to carry the same number.
    const auto car = List<Ref<Customer>>{Make({}, 3), Make({}, 3), Make({}, 3)};
    constexpr int kUnderground = 10001;
    const auto first = Node::Create("van")->Add<IPath>();
    const auto second = Node::Create("van")->Add<IPath>();
    const auto rider1 = Make({}, kUnderground);
    const auto rider2 = Make({}, kUnderground);
    rider1->_path = first;
    rider2->_path = second;
    // Counts places, not people: five customers stand in places 3 and 10001, which gives 2.
    EXPECT_EQ(Mgr().GetCurSceneCustomerCount(), 2);

    // The result tells whether others from the same vehicle are still out, so three passengers
    // give true, true, false.
    EXPECT_TRUE(Mgr().RemoveCustomer(car[0]));
    EXPECT_TRUE(Mgr().RemoveCustomer(car[1]));
    EXPECT_FALSE(Mgr().RemoveCustomer(car[2]));
    EXPECT_EQ(Mgr().GetSpaceIdByCustomer(car[2]), -1);
    EXPECT_FALSE(Mgr().GetCustomerByGUID(car[2]->customerSceneId));

    // False although rider2 is still registered in the same space: underground, passengers are
    // grouped by their path, and rider1 was alone on its own.
    EXPECT_FALSE(Mgr().RemoveCustomer(rider1));
    EXPECT_FALSE(Mgr().RemoveCustomer(rider2));
    // The place stays counted, the vehicles' emptied list does not.
    EXPECT_EQ(Mgr().GetCurSceneCustomerCount(), 1);
    EXPECT_FALSE(Mgr().RemoveCustomer(nullptr));
}

TEST_F(CustomerTest, ABuyerWhoseProduceIsOnItsWayIsNotWaitingAgain) {
    const auto a = Make();
    const auto b = Make();
    Mgr().AddWaitting(4, a);
    Mgr().AddWaitting(4, b);
    // Already in line, so this adds nothing. If it were listed twice, a would come out again after
    // b, where the line is expected to be empty.
    Mgr().AddWaitting(4, a);
    EXPECT_TRUE(Mgr().CheckFarmerWorking(4));

    EXPECT_EQ(Mgr().RemoveWaitting(4), a);
    // Moving up in its line brings it to its stand point again, which must not list it anew.
    Mgr().AddWaitting(4, a);
    EXPECT_EQ(Mgr().RemoveWaitting(4), b);
    EXPECT_FALSE(Mgr().RemoveWaitting(4));
    EXPECT_FALSE(Mgr().CheckFarmerWorking(4));

    // Gone before it was served, or served by another way: off the list.
    const auto c = Make();
    Mgr().AddWaitting(5, c);
    Mgr().RemoveCustomer(c);
    EXPECT_FALSE(Mgr().CheckFarmerWorking(5));
    // Needed only from here on: the sale raised below reaches the waiting list through the
    // controller, while the removals above go to the manager directly.
    CustomerCtrl::Instance().Init();
    const auto d = Make();
    Mgr().AddWaitting(6, d);
    GameEvent::onTradeComplete.Raise(d->customerSceneId, 6);
    EXPECT_FALSE(Mgr().CheckFarmerWorking(6));
    CustomerCtrl::Instance().OnCloseGame();
}

TEST_F(CustomerTest, StrikingOffTheLastFarmForgetsTheList) {
    Mgr().SetTradeGridIds(7, {2, 5});
    Mgr().RemoveTargetGridIdAtFrist(7);
    ASSERT_TRUE(Mgr().GetTradeGridIdsByGUID(7));
    EXPECT_EQ(*Mgr().GetTradeGridIdsByGUID(7), (List<int>{5}));
    Mgr().RemoveTargetGridIdAtFrist(7);
    EXPECT_FALSE(Mgr().GetTradeGridIdsByGUID(7));
    // A call for an id that no longer has a list must pass without effect. Id 7 belongs to no
    // customer here; the lists are kept by id alone.
    Mgr().RemoveTargetGridIdAtFrist(7);
}

TEST_F(CustomerTest, StoresFourInTenOfThoseOnTheirWayAndOnlyThoseInTheFarmsLines) {
    // These ten set the allowance, four in ten of them being 4, but are not stored themselves.
    // Counting all sixteen customers would allow 6 and let in all five from the lines.
    for (int i = 0; i < 10; ++i) Make()->SetDestination({1, 0, 0}, CustomerWorkType::GoToFarmCheckPoint, true);
    // In line at farms 0 to 7: the one at the island farm is not stored.
    List<Vec3> stored;
    // Farm 7 comes first to show that it is passed over without using up a place. The stored ones
    // are then farms 0, 3, 6 and 2, in the order they were made, and farm 1 falls outside the
    // allowance.
    for (int farm : {7, 0, 3, 6, 2, 1}) {
        const Vec3 at{0.1f * static_cast<float>(farm), 0, -1};
        const auto customer = Make(at);
        customer->SetDestination(at, CustomerWorkType::GoToFarmGrid, true);
        customer->checkFarm = farm;
        if (farm != 7 && stored.Count() < 4) stored.push_back(at);
    }
    CustomerCtrl::Instance().SaveCustomer();
    EXPECT_EQ(Preferences::GetInt("Game_CustomerSaveNumber"), 4);
    for (int i = 0; i < 4; ++i) {
        const auto key = "Game_Customer_" + std::to_string(i);
        EXPECT_EQ(Preferences::GetInt(key), 1);
        EXPECT_NEAR(Preferences::GetFloat("Game_Customer_Pos_" + std::to_string(i) + "_x"), stored[i].x, 1e-4f);
    }
    CustomerCtrl::Instance().CustomerClear();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Preferences::GetInt("Game_Customer_" + std::to_string(i)), 0);
}

TEST_F(CustomerTest, AVehicleLeavesWhenItsLastPassengerIsBackButTheTrainDoesNotWait) {
    CustomerCtrl::Instance().Init();
    List<int> leaving;
    const auto listener =
        GameEvent::doCarLeave.Add(Owner::WholeRun(), [&](int spaceId) { leaving.push_back(spaceId); });
    const List<Ref<Customer>> car{Make({}, 3), Make({}, 3), Make({}, 3)};
    const auto rider = Make({}, GameConst::trainSpaceId);
    for (const auto& customer : car) {
        // Checked before each raise, so the vehicle may not leave after its first or second
        // passenger; only the third raise may add place 3.
        EXPECT_TRUE(leaving.empty());
        GameEvent::onBackToCar.Raise(customer->customerSceneId);
    }
    // The train rider is the last of its space, yet no departure may follow. It must still be
    // removed from the manager.
    GameEvent::onBackToCar.Raise(rider->customerSceneId);
    EXPECT_EQ(leaving, (List<int>{3}));
    EXPECT_FALSE(Mgr().GetCustomerByGUID(rider->customerSceneId));
    listener.Cancel();
    CustomerCtrl::Instance().OnCloseGame();
}

TEST_F(CustomerTest, TrainRidersStepOutAfterEachOtherAndTheTrainLeavesAfterTheLast) {
    Build(R"(<node><Pool name="Game" folders="Prefabs/Customer"/></node>)");
    Node::Create("platform")->SetTag(GameObjectTag::VipCarCustomerSpawnPoint);
    CustomerCtrl::Instance().Init();
    int leaves = 0;
    const auto listener = GameEvent::doCarLeave.Add(Owner::WholeRun(), [&](int spaceId) {
        EXPECT_EQ(spaceId, GameConst::trainSpaceId);
        // Checked inside the handler, at the moment of departure: the last rider must already be
        // registered when the train is told to leave.
        EXPECT_EQ(Mgr()._customerDicByGUID.Count(), 5);
        ++leaves;
    });
    const CustomerInfo kind{1, "npc1", 1, 1};
    GameEvent::onVipCarArrive.Raise(5, List<CustomerInfo>(5, kind));
    // One frame lets the first rider out. A gap of 0.4 seconds, for example, puts the others at
    // 0.4, 0.8, 1.2 and 1.6, so four are out after about 1.33 seconds and the fifth by about 1.73,
    // when the train leaves.
    RunFrames();
    const int before = Mgr()._customerDicByGUID.Count();
    EXPECT_EQ(before, 1);
    RunSeconds(1.3f);
    EXPECT_EQ(Mgr()._customerDicByGUID.Count(), 4);
    EXPECT_EQ(leaves, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(leaves, 1);
    for (const auto& [id, customer] : Mgr()._customerDicByGUID) {
        // Riders must be registered under the train's space, since that is what later tells their
        // return apart from that of a car's passengers.
        EXPECT_EQ(Mgr().GetSpaceIdByCustomer(customer), GameConst::trainSpaceId);
    }
    listener.Cancel();
    CustomerCtrl::Instance().OnCloseGame();
}

TEST_F(CustomerTest, AStrollerWalksItsLoopAndRestsAtEachPoint) {
    const auto a = Node::Create("a");
    const auto b = Node::Create("b");
    a->SetPosition({0.3f, 0, 0});
    b->SetPosition({0.3f, 0, 0.3f});
    const auto figure = Node::Create("stroller");
    figure->SetEuler({0, 90, 0});
    const auto way = figure->Add<IWay>();
    way->Come({a, b});
    RunSeconds(1.2f);
    const Vec3 rested = figure->Position();
    EXPECT_NEAR(rested.x, 0.3f, 0.04f);
    RunSeconds(4.5f);
    // Compared exactly, without a tolerance: a resting figure must not drift at all. The rest
    // covers at least these 4.5 seconds, and the next 2.5 take in its end and the walk of 0.3 to
    // the second point.
    EXPECT_EQ(figure->Position(), rested);
    RunSeconds(2.5f);
    EXPECT_NEAR(figure->Position().z, 0.3f, 0.04f);
}

}  // namespace
}  // namespace fm
