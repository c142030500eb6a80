/*
 * Brings a game to its ready state, raises the events that customers, purchases and level-ups
 * would raise, and checks what farms, coins and income do in answer. In the sale tests a customer
 * first joins a line through FarmGridMgr, then an event reports its arrival or its finished trade,
 * and the result is read from subscriptions, PlayerMgr or Data. Much of this state is held in
 * singletons and static fields, which the tests change directly. A save that a test wants loaded
 * must be written before "ready" runs.
 */
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/Farm3DAudio.h"
#include "farm/farms/FarmCtrl.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/names/NodeName.h"
#include "foundation/save/SaveKey.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTradeMgr.h"
#include "state/Data.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/AttributeMgr.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

class FarmCtrlTest : public GameTest {
protected:
    // These statics are not members of the fixture, so without the reset a boost or a set of line
    // points would reach into the next test.
    ~FarmCtrlTest() override {
        VipTradeMgr::vipTradeIsOpen = false;
        ObjMgr::isPower = false;
        IdlePoint::idlePoint = {};
    }

    static FarmGridMgr& Farms() { return FarmGridMgr::Instance(); }
    // The lookup is dereferenced unchecked, so the id must belong to a loaded farm.
    static FarmInfo& Farm(int id) { return *Farms().GetFarmInfoByFarmId(id); }
    static Ref<FarmGrid> Built(int id) { return Farms().GetFarmGridById(id); }
    static double Attribute(int farmId, AttributeType kind) {
        return AttributeMgr::Instance().GetAttributeValue(
            AttributeMgr::GetCombineAttrId(BuildType::Farm, farmId, kind));
    }
    /// Those that stand at the farm's counter now.
    static int Receptionists(int id) {
        int count = 0;
        for (const auto& place : Built(id)->watierLst()) count += place->GetAllInChildren<WaiterObj>(true).Count();
        return count;
    }
    // A farm has one receptionist for each id, but no more than it has places: three ids and two
    // places give two.
    static int ExpectedReceptionists(int id) {
        return std::min(Farm(id).waiterIds.Count(), Built(id)->watierLst().Count());
    }
    // The list has eleven entries, so ids run from 0 to 10. Entries not named stay at the default
    // values of the save record.
    static void BuyInSave(std::initializer_list<int> farmIds) {
        List<FarmInfoSaveData> saved(11);
        for (const int id : farmIds) saved[id].isBuy = true;
        SaveFile::Save(SaveKey::farmInfoSaveDataKey, saved);
    }
};

TEST_F(FarmCtrlTest, ANewGameBuildsTheFirstFarmAndMakesItThePlayers) {
    Do("ready");
    ASSERT_TRUE(Built(0));
    for (int id = 1; id < 11; ++id) EXPECT_FALSE(Built(id)) << id;
    EXPECT_TRUE(Farm(0).isBuy);
    EXPECT_EQ(Attribute(0, AttributeType::IsBuy), 1);
    const Ref<Node> farm = Built(0)->node;
    EXPECT_EQ(farm->Name(), "xiaoMaiTian");
    EXPECT_EQ(farm->Parent()->Name(), NodeName::farmNode);
    EXPECT_TRUE(Built(0)->cameraFocusPoint());
    EXPECT_TRUE(Built(0)->farmerSpawnPoint());
    EXPECT_GT(Receptionists(0), 0);
    EXPECT_EQ(Receptionists(0), ExpectedReceptionists(0));
    EXPECT_TRUE(Data::openList.Contains(0)) << "it earns from now on";
    EXPECT_GT(Data::saleMin, 0);
    // It stands on its plot, where the bare land has gone.
    const auto plot = Node::FindEvenInactive(Farms().GetGridInfoById(0)->nodeName);
    ASSERT_TRUE(plot);
    EXPECT_NEAR(glm::distance(farm->Position(), plot->Position()), 0, 1e-5f);
    EXPECT_FALSE(plot->Child(NodeName::wastelandNode));
}

TEST_F(FarmCtrlTest, ALoadBuildsExactlyTheBoughtFarmsOfThisWorldInGridOrder) {
    // Farm 3 belongs to the second world: only a damaged save buys it here.
    BuyInSave({0, 2, 3});
    // The count starts afresh just before the load, so the single error below can only come from
    // loading this save.
    Log::ResetErrorCount();
    Do("ready");
    EXPECT_EQ(Log::ErrorCount(), 1) << "the farm of another world is told of";
    List<int> built;
    for (int id = 0; id < 11; ++id) {
        if (Built(id)) built.push_back(id);
    }
    EXPECT_EQ(built, (List<int>{0, 2}));
    const auto farms = Node::FindEvenInactive(NodeName::farmNode)->Children();
    ASSERT_EQ(farms.Count(), 2);
    // Sibling order under the farm node has to follow the grid ids, which is why the children are
    // compared by index and not just counted.
    EXPECT_EQ(farms[0], Built(0)->node);
    EXPECT_EQ(farms[1], Built(2)->node);
    EXPECT_FALSE(Data::openList.Contains(3)) << "it earns nothing";
    for (const int id : built) EXPECT_EQ(Receptionists(id), ExpectedReceptionists(id)) << id;
    // One call could leave farm 3 out by chance if the choice varies, so it is asked for twenty
    // times.
    for (int round = 0; round < 20; ++round) {
        for (const int id : Farms().GetBeShoppedGridIds(1, 3)) EXPECT_NE(id, 3) << "nobody is sent there";
    }
}

TEST_F(FarmCtrlTest, ASalePaysTheTradeValueAndMovesTheLineUp) {
    Do("ready");
    // The standing places of grid 0 all lie on one spot, since this test looks at the order in
    // line and not at positions.
    IdlePoint::idlePoint[0] = List<Vec3>(35, Vec3{1, 0, -3});
    int line = -1;
    for (const int id : {5, 8, 9}) Farms().AddToFarmGridQueueAndGetLength(0, id, 0, line);
    List<std::tuple<int, int, List<int>>> moves;
    // The subscription is declared after the list its callback writes to, so it is destroyed first
    // and the callback is not left with a dead reference.
    const Subscription moved =
        GameEvent::doRefreshFarmGridQueue.Add(Owner::WholeRun(), [&](int grid, int place, const List<int>& rest) {
            moves.push_back({grid, place, rest});
        });

    const double before = PlayerMgr::Instance().GetItemNum(Item::Coin);
    const double worth = Data::GetFarmTrade(0, 1);
    // A doubled sale would break the exact sum below, so the test first makes sure that doubling
    // cannot happen.
    ASSERT_EQ(Data::GetManagerVipRandom(0), 0) << "no manager, so never doubled";
    GameEvent::onTradeComplete.Raise(5, 0);
    EXPECT_DOUBLE_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), before + worth);
    EXPECT_EQ(Attribute(0, AttributeType::WorkTimes), 1);
    ASSERT_EQ(moves.Count(), 1);
    // Customer 5 leaves the head of the line, and the event carries the ones who remain, in order.
    EXPECT_EQ(moves[0], std::tuple(0, 0, List<int>{8, 9}));

    // A customer in no line is not paid, and moves nobody up.
    GameEvent::onTradeComplete.Raise(77, 0);
    EXPECT_DOUBLE_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), before + worth);
    // The event is raised even for an unknown customer, with -1 for both numbers and an empty
    // list. A subscriber must therefore not use the grid number as an index unchecked.
    EXPECT_EQ(moves.back(), std::tuple(-1, -1, List<int>{}));
    EXPECT_EQ(Attribute(0, AttributeType::WorkTimes), 1);
}

TEST_F(FarmCtrlTest, EachVipRowGivesItsBonusToTheSaleAndTheIncomeShownCountsIt) {
    Do("ready");
    IdlePoint::idlePoint[0] = List<Vec3>(35, Vec3{1, 0, -3});
    int nextCustomer = 100;
    // Queues a customer with a new id, completes its trade at once and returns the coins gained.
    // Each sale empties the line again, so the next customer is also the first in it.
    const auto sale = [&] {
        int line = -1;
        Farms().AddToFarmGridQueueAndGetLength(0, nextCustomer, 0, line);
        const double before = PlayerMgr::Instance().GetItemNum(Item::Coin);
        GameEvent::onTradeComplete.Raise(nextCustomer++, 0);
        return PlayerMgr::Instance().GetItemNum(Item::Coin) - before;
    };
    // Of a balance that is already large.
    const auto expectSale = [&](double worth) { EXPECT_NEAR(sale(), worth, worth * 1e-9); };
    // Raises the success event for farm 0 until the table has no row for the next level, and
    // returns the level reached. It relies on each event raising the level; if one did not, the
    // loop would not end. The member pointers let one helper serve all three kinds of VIP level.
    const auto raiseToTop = [](auto& success, int FarmInfo::*level, auto rowOf) {
        while ((Farms().*rowOf)(0, Farm(0).*level + 1)) success.Raise(0);
        return Farm(0).*level;
    };
    // These three are taken before any VIP level is bought, so they are the base that the later
    // factors multiply.
    const double pays = Data::GetFarmTrade(0, 1);
    const float takes = Data::GetFarmTradeTime(0);
    const double earns = Data::GetSaleMinFarm(0);
    ASSERT_GT(earns, 0);
    expectSale(pays);  // as before, without a VIP level
    // Checks two readings of the income: the value worked out for farm 0 and the stored total.
    // They can be equal only because farm 0 is the one farm that is open.
    const auto expectShown = [&](double factor) {
        EXPECT_DOUBLE_EQ(Data::GetSaleMinFarm(0), earns * factor);
        EXPECT_DOUBLE_EQ(Data::saleMin, Data::GetSaleMinFarm(0)) << "the top bar and the offline earnings count it";
    };

    // The VIP customers each pay more.
    const int customerLv =
        raiseToTop(FarmUIEvent::onCustomerVipLvUpSuccess, &FarmInfo::vipCustomerLv, &FarmGridMgr::GetVipCustomerConfig);
    // The row holds a percentage, so 50 becomes 1 + 50 / 100 = 1.5.
    const double customers = 1 + Farms().GetVipCustomerConfig(0, customerLv)->addPurchasePower / 100.0;
    EXPECT_DOUBLE_EQ(customers, 1.5) << "the top row gives 50 %";
    expectSale(pays * customers);
    EXPECT_FLOAT_EQ(Data::GetFarmTradeTime(0), takes);
    expectShown(customers);

    // The star workers sell quicker, and a sale pays the same.
    const int workerLv =
        raiseToTop(FarmUIEvent::onFarmerVipLvUpSuccess, &FarmInfo::vipFarmerLv, &FarmGridMgr::GetVipFarmerConfig);
    const float quicker = 1 + Farms().GetVipFarmerConfig(0, workerLv)->addTradeSpeed / 100.0f;
    EXPECT_FLOAT_EQ(quicker, 1.5f);
    // The speed bonus divides the time: at 1.5 a trade of 3 s would take 2 s.
    EXPECT_FLOAT_EQ(Data::GetFarmTradeTime(0), takes / quicker);
    EXPECT_FLOAT_EQ(Farm(0).tradeTime, Farms().GetTradeLevelConfig(0, Farm(0).tradeLv)->tradeTime / quicker)
        << "as the farm window shows it";
    List<float> starts;
    const Subscription started =
        GameEvent::onTradeStart.Add(Owner::WholeRun(), [&](int, float seconds) { starts.push_back(seconds); });
    int line = -1;
    Farms().AddToFarmGridQueueAndGetLength(0, nextCustomer, 0, line);
    // The arrival starts a trade only for the head of the line. The earlier sales have left the
    // line empty, so this customer is the head.
    GameEvent::onArriveFarmEnterPoint.Raise(nextCustomer);
    EXPECT_EQ(starts, List<float>{Data::GetFarmTradeTime(0)});
    GameEvent::onTradeComplete.Raise(nextCustomer++, 0);
    expectSale(pays * customers);
    // The factor is the same as before the workers were raised: their speed shortens a trade but
    // does not enter the income shown.
    expectShown(customers);

    // The rich soil raises the price, on top of what the customers pay.
    const int soilLv = raiseToTop(FarmUIEvent::onCropStrengthenLvUpSuccess, &FarmInfo::cropStrengthenLv,
                                  &FarmGridMgr::GetCropStrengthenConfig);
    const double dearer = 1 + Farms().GetCropStrengthenConfig(0, soilLv)->addCropPrice / 100.0;
    EXPECT_DOUBLE_EQ(dearer, 1.5);
    // The bonuses multiply: 1.5 for the customers and 1.5 for the soil give 2.25 times the base
    // price, not 2.
    expectSale(pays * customers * dearer);
    expectShown(customers * dearer);

    // A start reads the levels back from the save, and with them the bonuses.
    const double shown = earns * customers * dearer;
    // Two bounds, 0.1 % below and above, stand for equality, which leaves room for the rounding of
    // the numbers printed into the script.
    EXPECT_TRUE(RunApart(
        fmt::format("ready\nexpect incomePerMin > {}\nexpect incomePerMin < {}\n", shown * 0.999, shown * 1.001)));
}

TEST_F(FarmCtrlTest, OnlyTheCustomerAtTheCounterStartsTrading) {
    Do("ready");
    IdlePoint::idlePoint[0] = List<Vec3>(35, Vec3{1, 0, -3});
    int line = -1;
    for (const int id : {5, 8}) Farms().AddToFarmGridQueueAndGetLength(0, id, 0, line);
    List<std::pair<int, float>> starts;
    const Subscription started = GameEvent::onTradeStart.Add(Owner::WholeRun(), [&](int id, float seconds) {
        starts.push_back({id, seconds});
    });

    GameEvent::onArriveFarmEnterPoint.Raise(8);
    EXPECT_TRUE(starts.empty()) << "second in line";
    GameEvent::onArriveFarmEnterPoint.Raise(5);
    ASSERT_EQ(starts.Count(), 1);
    EXPECT_EQ(starts[0], std::pair(5, Data::GetFarmTradeTime(0)));
    VipTradeMgr::vipTradeIsOpen = true;
    // The same customer arrives a second time and starts a second trade, now with the boost's
    // fixed half second in place of the farm's own time. That makes the count of two below.
    GameEvent::onArriveFarmEnterPoint.Raise(5);
    EXPECT_EQ(starts.back(), std::pair(5, 0.5f)) << "the trade boost runs";
    GameEvent::onArriveFarmEnterPoint.Raise(77);
    EXPECT_EQ(starts.Count(), 2) << "in no line";
}

TEST_F(FarmCtrlTest, TheSprinklerRunsFiveSecondsInEveryThirtyFive) {
    Do("ready");
    const Ref<FarmGrid> farm = Built(0);
    const Ref<Node> sprinkler = farm->penquanTrans();
    ASSERT_TRUE(sprinkler);
    // The sprinkler is put at the start of its working phase, so the switches are due at 5, 35 and
    // 40 s. The moments below lie 0.1 to 0.2 s to either side of them, which leaves room for the
    // length of a frame.
    farm->timer = FarmGrid::kPenquanWorkTime;
    struct Moment {
        double at;
        bool on;
    };
    double elapsed = 0;
    for (const Moment moment : {Moment{4.9, true}, Moment{5.2, false}, Moment{34.8, false}, Moment{35.2, true},
                                Moment{39.8, true}, Moment{40.2, false}}) {
        // The moments are counted from the start, so only the difference is run: from 4.9 to 5.2
        // that is 0.3 s.
        RunSeconds(moment.at - elapsed);
        elapsed = moment.at;
        EXPECT_EQ(sprinkler->IsActive(), moment.on) << moment.at;
    }

    // A phase that ends on exactly zero switches all the same.
    farm->timer = Time::Delta();
    const bool wasOn = sprinkler->IsActive();
    RunFrames(1);
    EXPECT_NE(sprinkler->IsActive(), wasOn);
    // The timer has been set to the length of the new phase. A value still near zero would switch
    // the sprinkler back within a few frames.
    EXPECT_GT(farm->timer, 1);
}

TEST_F(FarmCtrlTest, APriceGradeWithAnotherModelRebuildsTheFarm) {
    Do("ready");
    const Ref<FarmGrid> first = Built(0);
    const std::string model = Farm(0).modelName;
    int levels = 0;
    // The limit ends the loop when the table has no second model, and the ASSERT below then tells
    // of it.
    while (Farm(0).modelName == model && levels < 500) {
        FarmUIEvent::onPriceLvUpSuccess.Raise(0);
        ++levels;
        if (Farm(0).modelName == model) {
            EXPECT_EQ(Built(0), first) << "the same model stays at level " << levels;
        }
    }
    ASSERT_NE(Farm(0).modelName, model) << "no grade within 500 levels";
    // A Ref turns false once its object is destroyed, so holding `first` does not keep the old
    // farm alive. Code that keeps a FarmGrid over a price level-up must fetch it again.
    EXPECT_FALSE(first) << "the old object goes at once, with all under it";
    ASSERT_TRUE(Built(0));
    EXPECT_EQ(Receptionists(0), ExpectedReceptionists(0));
    // One child means that the old node has left the parent and does not stand beside the new one.
    EXPECT_EQ(Node::FindEvenInactive(NodeName::farmNode)->ChildCount(), 1);
}

TEST_F(FarmCtrlTest, AReceptionistLevelUpPutsFreshReceptionistsInEveryPlace) {
    Do("ready");
    const auto places = Built(0)->watierLst();
    ASSERT_FALSE(places.empty());
    // One receptionist is remembered from before the event. The head count alone could not tell
    // new ones from old ones.
    const Ref<Node> before = places[0]->Child(0);
    FarmUIEvent::onWaiterLvUpSuccess.Raise(0);
    EXPECT_FALSE(before) << "replaced, even when the level has not risen";
    EXPECT_EQ(Receptionists(0), ExpectedReceptionists(0));
}

TEST_F(FarmCtrlTest, ABoughtFarmShowsTheTradeBoostWhileItRuns) {
    Do("ready");
    // The boost is already on when the farm is bought and no start event follows, so the new farm
    // has to read the flag itself while it is built.
    VipTradeMgr::vipTradeIsOpen = true;
    FarmManagementEvent::onBuyFarmSuccess.Raise(1);
    ASSERT_TRUE(Built(1));
    EXPECT_TRUE(Farm(1).isBuy);
    const auto effectOf = [](int id) { return Built(id)->node->Child("FarmGridEnterPoint")->Child(0); };
    ASSERT_TRUE(effectOf(1));
    EXPECT_TRUE(effectOf(1)->IsActive()) << "shown at once";
    VipTradeEvent::onVipTradeEnd.Raise();
    EXPECT_FALSE(effectOf(1)->IsActive());
    VipTradeEvent::onVipTradeStart.Raise();
    EXPECT_TRUE(effectOf(0)->IsActive());
    EXPECT_TRUE(effectOf(1)->IsActive());

    // The effect is only seen: a farm that lacks the point to show it at goes without, and still builds.
    FarmManagementEvent::onBuyFarmSuccess.Raise(2);
    // Destroying the point also destroys the effect under it. Both events must then pass over farm
    // 2 without a fault, and it must stay built.
    Built(2)->node->Child("FarmGridEnterPoint")->DestroyNow();
    VipTradeEvent::onVipTradeEnd.Raise();
    VipTradeEvent::onVipTradeStart.Raise();
    EXPECT_TRUE(Built(2));
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(FarmCtrlTest, ATapOnAFarmBouncesItUnlessThePowerBoostRuns) {
    Do("ready");
    const Ref<Node> farm = Built(0)->node;
    ObjMgr::isPower = true;
    // The scale is read 0.1 s after the tap, while the bounce would be under way, so a scale of
    // exactly 1 means that none began.
    Do("tap xiaoMaiTian/ClickBox\nwait 0.1");
    EXPECT_FLOAT_EQ(farm->LocalScale().y, 1) << "the boost takes every tap";
    ObjMgr::isPower = false;
    Do("tap xiaoMaiTian/ClickBox\nwait 0.1");
    EXPECT_GT(farm->LocalScale().y, 1.05f);
    Do("wait 0.3");
    EXPECT_FLOAT_EQ(farm->LocalScale().y, 1) << "and back";
}

TEST_F(FarmCtrlTest, ACustomerWaitsInLineFacingAheadUntilItsProduceIsOnItsWay) {
    Do("ready");
    List<Vec3> points;
    // The line runs along x in steps of 0.1, with its head at x = 0, so facing ahead means facing
    // towards -x.
    for (int i = 0; i < 35; ++i) points.push_back({0.1f * static_cast<float>(i), 0, -3});
    IdlePoint::idlePoint[0] = points;
    auto& customers = CustomerMgr::Instance();
    // Puts a customer into the id map and the line, and only then reports its arrival, because the
    // event carries nothing but the id.
    const auto arrive = [&](int id) {
        const Ref<Node> figure = Node::Create("npc" + std::to_string(id));
        const Ref<Customer> customer = figure->Add<Customer>();
        customer->customerSceneId = id;
        customers._customerDicByGUID[id] = customer;
        int line = -1;
        const int place = Farms().AddToFarmGridQueueAndGetLength(0, id, 0, line);
        // Each figure stands 0.01 above its point. Looking straight at the point ahead, 0.1 away,
        // would tilt its forward vector to y = -0.0995, which the check on y below would catch.
        figure->SetPosition(points[place] + Vec3{0, 0.01f, 0});
        GameEvent::onArriveFarmEnterPoint.Raise(id);
        return customer;
    };
    // A grid without a list counts as one where nobody waits.
    const auto waiting = [&] {
        return customers.customerWatting.Find(0) ? *customers.customerWatting.Find(0) : List<Ref<Customer>>{};
    };

    const Ref<Customer> first = arrive(5);
    arrive(8);
    const Ref<Customer> third = arrive(9);
    EXPECT_EQ(waiting(), (List<Ref<Customer>>{first, customers.GetCustomerByGUID(8), third}))
        << "everyone in line waits";
    const Vec3 facing = third->node->Forward();
    EXPECT_NEAR(facing.x, -1, 1e-4f) << "towards the place ahead, at its own height";
    EXPECT_NEAR(facing.y, 0, 1e-4f);

    // Its produce is in the air: moving up does not list it again, and its sale takes it off.
    customers.StopWaiting(*first);
    first->isBeingServed = true;
    // Customer 5 is still in line, so this arrival would list it again if isBeingServed were not
    // looked at.
    GameEvent::onArriveFarmEnterPoint.Raise(5);
    EXPECT_FALSE(waiting().Contains(first));
    // Customer 9 is third in line and not at the counter, yet its completed trade takes it off the
    // waiting list all the same.
    GameEvent::onTradeComplete.Raise(9, 0);
    EXPECT_FALSE(waiting().Contains(third)) << "served, so it waits no more";
    // CustomerMgr is a shared instance, so the customers entered by hand are taken out again.
    customers._customerDicByGUID.Clear();
    customers.customerWatting.Clear();
}

}  // namespace
}  // namespace fm
