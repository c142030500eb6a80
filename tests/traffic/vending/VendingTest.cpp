/*
 * Runs the vending machines of a small world through VendingCtrl, VendingMgr and the game's own
 * events, and checks when stock is due, which machine gets it, what a collection pays and what
 * closing the world does. The fixture sets up the table and the static state, and OpenWorld then
 * builds the spawn points, marks farms as bought and starts the controller. Tests that touch a
 * machine call OpenWorld first, after any save value or flag that the world is to start with.
 * Stock is added by calling OnVendingProduct directly, so only the subscriber's test depends on
 * game time passing.
 */
#include "app/GameComponents.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/GameEvent.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/ConfigEnums.h"
#include "state/items/AttributeMgr.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/EngineTest.h"
#include "traffic/vending/Vending.h"
#include "traffic/vending/VendingCtrl.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

// These repeat the row that the constructor writes (totalTime, minIntervalTime, maxIntervalTime,
// maxCount), so a change to one needs the same change in the other.
constexpr float kTotal = 60;
constexpr float kMinInterval = 10;
constexpr float kMaxInterval = 15;
// Serves both as the stockings of a cycle and, in Stock(), as the number of machines; the two
// agree only because the world has three spawn points.
constexpr int kFull = 3;

/// Three spawn points and three bought farms, with a cycle of three stockings in 60 s. Later pay-outs are a tenth of a
/// minute's income for each unit.
class VendingTest : public EngineTest {
protected:
    VendingTest() {
        RegisterGameComponents();
        WriteAsset("tables/vending.csv",
                   "id,vendingModel,maxCount,totalTime,minA,maxA,minIntervalTime,maxIntervalTime,minIncome,maxIncome,"
                   "minC,maxC,maxStoreCount\n"
                   "1,vending_0,3,60,1,1,10,15,150,300,0.1,0.1,3\n");
        GameDataManager::Instance().Init();
        AttributeMgr::Instance().Init();
        IGame::worldIdCur = 1;
        IGame::subscribe = false;
        // Static, and set to 1000 by two of the tests, so each test starts again from no income.
        // The fixed pay-outs and the collection that pays nothing both depend on this zero.
        Data::saleMin = 0;
        // Past the tutorial, which lets machines be emptied only from its vending step on.
        UIGuide::guideId = 90;
    }
    // Both values are static and would otherwise carry over into whatever test runs next in the
    // same process.
    ~VendingTest() override {
        IGame::subscribe = false;
        UIGuide::guideId = 0;
    }

    /// A world with machines for the first `bought` farms.
    static void OpenWorld(int bought) {
        Build(R"(<node name="vendingSpawnPoint">
                   <node name="p0" pos="1 0 0"/><node name="p1" pos="2 0 0"/><node name="p2" pos="3 0 0"/>
                 </node>)");
        Node::Create("VendingNode");
        auto& farms = FarmGridMgr::Instance();
        farms.LoadSaveData();
        farms.InitFarmGridInfos();
        farms.InitFarmInfos();
        // Marked before VendingCtrl::Init, which makes machines for the farms already bought: with
        // `bought` at 1, machine 0 exists and GetVendingById(1) gives nothing.
        for (int id = 0; id < bought; ++id) farms.GetFarmInfoByFarmId(id)->isBuy = true;
        VendingCtrl::Instance().Init();
    }

    // Reads the stock of all three ids even when fewer machines stand, so the infos have to exist
    // for places that have no machine yet.
    static List<int> Stock() {
        List<int> stock;
        for (int id = 0; id < kFull; ++id) stock.push_back(mgr().GetVendingInfoById(id)->storeCount);
        return stock;
    }
    // Needs the machine itself, not just its info, so the id must belong to a farm that OpenWorld
    // counted as bought.
    static bool CoinShown(int id) { return mgr().GetVendingById(id)->node->Child("fx_jingbi2")->IsActive(); }
    static double Coins() { return PlayerMgr::Instance().GetItemNum(Item::Coin); }
    static VendingMgr& mgr() { return VendingMgr::Instance(); }
};

// Needs no world, since the intervals come from the manager alone. The first call gives 0, and the
// cycles are counted from the call after it.
TEST_F(VendingTest, FirstStockingIsAtOnceAndEachCycleAddsUpToItsTotalTime) {
    VendingMgr& vending = mgr();
    EXPECT_EQ(vending.GetVendingProductIntervalTime(), 0) << "a player who never collected gets stock at once";
    for (int cycle = 0; cycle < 3; ++cycle) {
        float sum = 0;
        for (int stocking = 1; stocking <= kFull; ++stocking) {
            const float interval = vending.GetVendingProductIntervalTime();
            // The last stocking takes whatever is left of the 60 s, so the range does not apply to
            // it: after 12 s and 14 s it waits 34 s, well over kMaxInterval.
            if (stocking < kFull) {
                EXPECT_GE(interval, kMinInterval);
                EXPECT_LE(interval, kMaxInterval);
            }
            sum += interval;
        }
        EXPECT_FLOAT_EQ(sum, kTotal) << "cycle " << cycle;
    }
}

TEST_F(VendingTest, StockGoesToAnEmptyMachineThenTheHighestThatIsNotFullAndIsLostWhenAllAreFull) {
    OpenWorld(3);
    VendingCtrl& ctrl = VendingCtrl::Instance();
    ASSERT_TRUE(mgr().GetVendingById(2));
    // A machine takes its name from its id and its place from the spawn point of the same index,
    // here p1 at (2, 0, 0).
    EXPECT_EQ(mgr().GetVendingById(1)->node->Name(), "vending_1");
    EXPECT_EQ(mgr().GetVendingById(1)->node->Position(), Vec3(2, 0, 0));
    EXPECT_FALSE(CoinShown(0));
    // Each unit goes to a machine that is still empty, so three units give one to each.
    for (int i = 0; i < 3; ++i) ctrl.OnVendingProduct();
    EXPECT_EQ(Stock(), (List<int>{1, 1, 1}));
    EXPECT_TRUE(CoinShown(0));
    // No machine is empty now, so both units go to the highest id with room, which takes machine 2
    // from 1 to its limit of 3.
    ctrl.OnVendingProduct();
    ctrl.OnVendingProduct();
    EXPECT_EQ(Stock(), (List<int>{1, 1, 3}));
    EXPECT_TRUE(mgr().GetVendingInfoById(2)->isMax);
    // Machines 1 and 0 have room for two units each, so four of the five are stored and the fifth
    // is dropped without raising any count past 3.
    for (int i = 0; i < 5; ++i) ctrl.OnVendingProduct();
    EXPECT_EQ(Stock(), (List<int>{3, 3, 3}));
    EXPECT_FALSE(mgr().GetCanStoreVending());
    EXPECT_EQ(mgr().GetDrinkVending()->Parent()->Name(), "vendingSpawnPoint");
}

TEST_F(VendingTest, TheFirstFivePayAFixedAmountAndLaterOnesPayByIncomeAndStock) {
    OpenWorld(1);
    VendingCtrl& ctrl = VendingCtrl::Instance();
    // Income is still 0 here, so whatever is paid must be the fixed amount from minIncome to
    // maxIncome. Two units are in stock each time, yet the pay stays within 150 to 300.
    for (int collection = 0; collection < 5; ++collection) {
        ctrl.OnVendingProduct();
        ctrl.OnVendingProduct();
        const double before = Coins();
        GameEvent::onGetVendingCoin.Raise(0);
        const double paid = Coins() - before;
        EXPECT_GE(paid, 150) << collection;
        EXPECT_LE(paid, 300) << collection;
        EXPECT_EQ(Stock()[0], 0);
        EXPECT_FALSE(CoinShown(0));
    }
    EXPECT_FALSE(mgr().GetIsFirstReceived());
    // The count and the flag must reach the save as well as the manager, or a restart would give
    // the fixed pay-outs again.
    EXPECT_EQ(SaveFile::Load<int>(SaveKey::receiveCountKey), 5);
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::isFirstReceivedKey), false);
    EXPECT_EQ(AttributeMgr::Instance().GetAttributeValue(
                  AttributeMgr::GetCombineAttrId(BuildType::Vending, 99, AttributeType::WorkTimes)),
              5);

    // With no income there is nothing to pay, and the stock stays.
    ctrl.OnVendingProduct();
    ctrl.OnVendingProduct();
    double before = Coins();
    GameEvent::onGetVendingCoin.Raise(0);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Stock()[0], 2);

    // The two units refused above are still in the machine, so no new stocking is needed: 1000 *
    // 0.1 * 2 pays 200.
    Data::saleMin = 1000;
    before = Coins();
    GameEvent::onGetVendingCoin.Raise(0);
    EXPECT_NEAR(Coins() - before, 1000 * 0.1 * 2, 1e-4) << "a tenth of a minute's income for each unit";
    EXPECT_EQ(Stock()[0], 0);
}

TEST_F(VendingTest, TheManagerOfTheNewPlayerPackAddsAFifth) {
    // Five collections are already on record before the world opens, so this one pays by income.
    // One unit gives 1000 * 0.1 = 100, and the manager's fifth makes it 120, which is also below
    // the least fixed pay-out of 150.
    SaveFile::Save(SaveKey::receiveCountKey, 5);
    SaveFile::Save(SaveKey::isFirstReceivedKey, false);
    ISave::SetInt("ManagerOut", 1);
    OpenWorld(1);
    Data::saleMin = 1000;
    VendingCtrl::Instance().OnVendingProduct();
    const double before = Coins();
    GameEvent::onGetVendingCoin.Raise(0);
    EXPECT_NEAR(Coins() - before, 120, 1e-4);
}

TEST_F(VendingTest, BuyingAFarmAddsAMachineUntilEveryPlaceHasOne) {
    OpenWorld(1);
    EXPECT_FALSE(mgr().GetVendingById(1));
    // The event alone adds the machine for the next free place; no farm is marked as bought here.
    // The first raise fills place 1, the second fills place 2, and the third finds none left.
    GameEvent::doCreateNewVending.Raise();
    ASSERT_TRUE(mgr().GetVendingById(1));
    EXPECT_EQ(AttributeMgr::Instance().GetAttributeValue(
                  AttributeMgr::GetCombineAttrId(BuildType::Vending, 1, AttributeType::IsBuy)),
              1);
    GameEvent::doCreateNewVending.Raise();
    GameEvent::doCreateNewVending.Raise();
    EXPECT_EQ(Node::Find("VendingNode")->ChildCount(), 3) << "no machine past the last place";
    EXPECT_EQ(mgr().GetCreateVendingId(), -1);
}

TEST_F(VendingTest, ASubscribersMachineEmptiesItselfAfterTwoSeconds) {
    // Set before the world opens, and after the fixture's constructor, which turns it off.
    IGame::subscribe = true;
    OpenWorld(1);
    VendingCtrl::Instance().OnVendingProduct();
    EXPECT_EQ(Stock()[0], 1);
    // Stops short of the two seconds; the next 0.7 s brings the total to 2.2 s, just past them.
    RunSeconds(1.5f);
    EXPECT_EQ(Stock()[0], 1);
    RunSeconds(0.7f);
    EXPECT_EQ(Stock()[0], 0);
}

TEST_F(VendingTest, AStockingAfterTheWorldHasClosedTouchesNoMachine) {
    OpenWorld(1);
    VendingCtrl::Instance().OnCloseGame();
    RunFrames();
    // A stocking that comes late must neither bring a machine back nor leave a unit behind for the
    // world opened next.
    VendingCtrl::Instance().OnVendingProduct();
    EXPECT_FALSE(Node::Find("vending_0"));
    OpenWorld(1);
    EXPECT_EQ(mgr().GetVendingInfoById(0)->storeCount, 0) << "a new world starts empty";
}

}  // namespace
}  // namespace fm
