/*
 * Runs farm workers frame by frame through their cycle: spawn, walk to a plot, sow, tend, mow and
 * go home after a harvest. The fixture builds farms by hand and registers the plots in CropMgr and
 * the farm in FarmGridMgr. The tests drive the workers through GameEvent raises and the customer
 * waiting list, and read the result from curState, curWorkType and targetPos and from the recorded
 * onSow events. A farm and its feed zones have to be in place before onSpawnFarmer is raised.
 */
#include <cmath>
#include <set>
#include <utility>

#include "app/GameComponents.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Node.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerCtrl.h"
#include "farm/workers/FarmerMgr.h"
#include "farm/workers/GrazeFarmer.h"
#include "farm/workers/PlantFarmer.h"
#include "foundation/GameEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"
#include "support/EngineTest.h"
#include "support/FirstWorldFarms.h"

namespace fm {
namespace {

constexpr int kWheat = 0;     // a plant farm
constexpr int kChickens = 1;  // a pen farm
constexpr int kSheep = 6;     // the pen farm whose workers look after the animals

/// A floor, and farms with four plots or pens each, built in the scene and known to the farm model and the plots'
/// registry, as the farm and plot controllers leave them. The workers' controller runs; sowings are recorded.
class FarmerTest : public EngineTest {
protected:
    FarmerTest() {
        LoadFirstWorldFarms();
        world = Build(R"(<node name="world"><NavSource size="20 0 20" center="0 0 -4"/></node>)");
        FarmerCtrl::Instance().Init();
        GameEvent::onSow.Add(world, [this](int gridId, int plot) { sows.emplace_back(gridId, plot); });
    }
    ~FarmerTest() override { FarmerCtrl::Instance().OnCloseGame(); }

    /// The plots are 0.2 apart in a row, 0.3 in front of the spawn point.
    Ref<Node> BuildFarm(int gridId, Vec3 at) {
        const Ref<Node> farm = Build(R"(<node>
            <node name="farmerSpawnPoint" pos="0.3 0 0.3"/>
            <node name="cropContent">
              <node pos="-0.3 0 0"/><node pos="-0.1 0 0"/><node pos="0.1 0 0"/><node pos="0.3 0 0"/>
            </node>
          </node>)");
        farm->SetPosition(at);
        List<Ref<CropGridBase>> plots;
        for (const Ref<Node>& child : farm->Child("cropContent")->Children()) {
            const auto plot = child->Add<CropGridBase>();
            plot->_gridId = gridId;
            // The index is taken before the push, so it equals the plot's position in the list,
            // which Plot() relies on.
            plot->_cropGridId = plots.Count();
            plots.push_back(plot);
        }
        CropMgr::Instance().AddToCropGridTransDic(gridId, plots);
        FarmGridMgr::Instance().AddToFarmGridDic(gridId, farm->Add<FarmGrid>());
        return farm;
    }
    /// A pen's zone, a little smaller than the plot's spacing.
    static void MakePens(int gridId) {
        // The two points are the centre and one corner, so they give half sides of 0.12 in x and
        // 0.11 in z around the plot.
        for (const Ref<CropGridBase>& pen : CropMgr::Instance().GetGridDic().At(gridId)) {
            pen->feedCenter = pen->node->Position();
            pen->feedOffset = pen->feedCenter + Vec3{0.12f, 0, 0.11f};
        }
    }
    static Ref<CropGridBase> Plot(int gridId, int plot) { return CropMgr::Instance().GetGridDic().At(gridId)[plot]; }

    static void SetLevel(int gridId, int farmerLv) {
        FarmGridMgr::Instance().GetFarmInfoByGridId(gridId)->farmerLv = farmerLv;
    }
    static List<Ref<FarmerBase>> Farmers(int gridId) { return FarmerMgr::Instance().GetFarmerLstByGridId(gridId); }
    static Ref<FarmerBase> Worker(int gridId, int plot) {
        return FarmerMgr::Instance().GetFarmerByGridIdAndCropGridId(gridId, plot);
    }
    /// A customer joins the farm's waiting list.
    static void CustomerWaits(int gridId) {
        const Ref<Node> customer = Node::Create("waitingCustomer");
        customer->SetActive(false);
        CustomerMgr::Instance().customerWatting[gridId].push_back(customer->Add<Customer>());
        // Called after the push, so that the workers see the new customer; one that stands idle at
        // its plot sows within this very call.
        FarmerMgr::Instance().UpdateFarmerWorking(gridId);
    }
    static float Speed(const Ref<FarmerBase>& farmer) { return farmer->node->Get<NavAgent>()->speed; }
    static float ClipSpeed(const Ref<FarmerBase>& farmer) { return farmer->node->Get<Animator>()->speed; }
    static bool Shown(const Ref<FarmerBase>& farmer, std::string_view tool) {
        return farmer->node->Descendant(tool)->IsActive();
    }

    int Sows(int gridId, int plot) const { return static_cast<int>(std::ranges::count(sows, std::pair{gridId, plot})); }

    // Carries the floor and is the node the onSow listener is added with; the boost test also
    // hangs the menu panel on it.
    Ref<Node> world;
    List<std::pair<int, int>> sows;
};

TEST_F(FarmerTest, AFarmGetsAWorkerAPlotUpToItsLevelWhoSowsOnlyOnceCustomersWait) {
    BuildFarm(kWheat, {1, 0, -3});
    SetLevel(kWheat, 2);
    GameEvent::onSpawnFarmer.Raise(kWheat);

    ASSERT_EQ(Farmers(kWheat).Count(), 2);
    for (int plot = 0; plot < 2; ++plot) {
        const auto farmer = Worker(kWheat, plot);
        ASSERT_TRUE(farmer) << plot;
        EXPECT_TRUE(farmer.As<PlantFarmer>());
        EXPECT_EQ(farmer->node->Name(), "farmer");
        EXPECT_EQ(farmer->node->Parent()->Name(), "Famers");
        EXPECT_EQ(farmer->cropGridBase(), Plot(kWheat, plot));
        EXPECT_FALSE(Plot(kWheat, plot)->isLeisure);
    }
    EXPECT_FALSE(Worker(kWheat, 2));
    EXPECT_TRUE(Plot(kWheat, 2)->isLeisure) << "a plot beyond the level is never claimed";

    // The walk from the spawn point to plot 0 covers 0.6 in x and 0.3 in z, about 0.67 in all. At
    // a speed of 0.3 that takes some 2.2 seconds, so 4 are enough to arrive.
    RunSeconds(4);
    for (const auto& farmer : Farmers(kWheat)) {
        EXPECT_EQ(farmer->curState, FarmerState::Idle);
        EXPECT_LT(SqrLength(farmer->node->Position() - farmer->originPos), PlantFarmer::kArriveSqrDistance);
    }
    EXPECT_TRUE(sows.empty()) << "nobody waits yet";

    CustomerWaits(kWheat);
    // No frame has run since the customer joined, so the sowing comes straight out of
    // UpdateFarmerWorking and not from a later update.
    EXPECT_EQ(Sows(kWheat, 0), 1);
    EXPECT_EQ(Sows(kWheat, 1), 1);
    CustomerWaits(kWheat);
    EXPECT_EQ(sows.Count(), 2) << "a working worker does not sow again";
}

TEST_F(FarmerTest, AWorkerThatSowsOnArrivalDoesNotSowTheFreshCropAgainWhenTheNextCustomerJoins) {
    BuildFarm(kWheat, {1, 0, -3});
    // The customer is there before the worker, so the sowing happens at the end of the first walk
    // and not through CustomerWaits.
    CustomerWaits(kWheat);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    RunSeconds(4);
    ASSERT_EQ(Sows(kWheat, 0), 1);
    // Long enough to have finished its first work and walked on.
    RunSeconds(5);
    // The case to cover is a worker that has moved on to other work; one still in the GoToCropGrid
    // job would leave it untested.
    ASSERT_NE(Worker(kWheat, 0)->curWorkType, FarmerWorkType::GoToCropGrid);
    CustomerWaits(kWheat);
    EXPECT_EQ(Sows(kWheat, 0), 1);
}

TEST_F(FarmerTest, WithoutAFeedZoneItWatersAndWeedsNearItsHomeAndMowsTheRipeCrop) {
    BuildFarm(kWheat, {1, 0, -3});
    CustomerWaits(kWheat);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    const auto farmer = Worker(kWheat, 0);
    RunSeconds(4);
    const Vec3 home = farmer->originPos;
    // Without a feed zone the plot itself is home, the middle of the square the worker roams in.
    EXPECT_EQ(home, Plot(kWheat, 0)->node->Position());

    std::set<FarmerState> seen;
    int walks = 0;
    // Stepping one frame at a time checks the bounds and the shown tool in every frame, so a tool
    // left on for a moment after its job fails too.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        const FarmerState before = farmer->curState;
        RunFrames();
        seen.insert(farmer->curState);
        // Adds one only on the frame in which a walk begins, so a long walk still counts once.
        walks += before != FarmerState::Walking && farmer->curState == FarmerState::Walking;
        const Vec3 off = farmer->node->Position() - home;
        ASSERT_LE(std::abs(off.x), PlantFarmer::kRoamHalfSide + 0.01f) << frame;
        ASSERT_LE(std::abs(off.z), PlantFarmer::kRoamHalfSide + 0.01f) << frame;
        ASSERT_EQ(Shown(farmer, "wateringFarmTool"), farmer->curState == FarmerState::Watering) << frame;
        ASSERT_FALSE(Shown(farmer, "mowingFarmTool")) << frame;
    }
    EXPECT_TRUE(seen.contains(FarmerState::Watering));
    EXPECT_TRUE(seen.contains(FarmerState::Weeding));
    EXPECT_GE(walks, 5) << "1 or 2 s of work between short walks";

    GameEvent::onCropMature.Raise(kWheat, 0);
    EXPECT_EQ(farmer->curState, FarmerState::Mowing);
    EXPECT_TRUE(Shown(farmer, "mowingFarmTool"));
    EXPECT_FALSE(Shown(farmer, "wateringFarmTool"));
    // Longer than the 1 or 2 seconds of an ordinary job, so a timed mowing would have ended by
    // now.
    RunSeconds(2.1f);
    EXPECT_EQ(farmer->curWorkType, FarmerWorkType::Mowing) << "it mows on until the harvest";
}

TEST_F(FarmerTest, WithAFeedZoneItLooksAfterThePlotUntilItRipensAndMowsInsideTheZone) {
    BuildFarm(kWheat, {1, 0, -3});
    const auto plot = Plot(kWheat, 0);
    // The zone has to exist before the spawn, because the worker's home then becomes the zone's
    // centre instead of the plot. The second point lies 0.08 in x and 0.1 in z (-0.1 against -0.2)
    // from the centre, and these are the half sides checked further down.
    plot->feedCenterTrans = Node::Create("feedCenterPoint", plot->node);
    plot->feedCenterTrans->SetLocalPosition({0, 0, -0.2f});
    plot->feedOffsetTrans = Node::Create("feedOffsetPoint", plot->node);
    plot->feedOffsetTrans->SetLocalPosition({0.08f, 0, -0.1f});
    const Vec3 centre = plot->feedCenterTrans->Position();
    CustomerWaits(kWheat);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    const auto farmer = Worker(kWheat, 0);

    RunSeconds(5);
    EXPECT_EQ(farmer->originPos, centre);
    EXPECT_EQ(Sows(kWheat, 0), 1);
    EXPECT_EQ(farmer->curState, FarmerState::LookAfter);
    const Vec3 standing = farmer->node->Position();
    RunSeconds(10);
    EXPECT_EQ(farmer->curState, FarmerState::LookAfter) << "no timer ends it";
    EXPECT_EQ(farmer->node->Position(), standing);

    GameEvent::onCropMature.Raise(kWheat, 0);
    EXPECT_EQ(farmer->curState, FarmerState::Mowing);
    // Unlike on a plot without a zone, mowing ends by itself here: after 2.1 seconds the worker
    // already has a new spot in the zone from which to look after the plot.
    RunSeconds(2.1f);
    EXPECT_EQ(farmer->curWorkType, FarmerWorkType::LookAfter);
    EXPECT_LE(std::abs(farmer->targetPos.x - centre.x), 0.08f + 1e-4f);
    EXPECT_LE(std::abs(farmer->targetPos.z - centre.z), 0.1f + 1e-4f);
    // The longest walk in a zone of 0.16 by 0.2 is its diagonal, about 0.26, which takes less than
    // a second at a speed of 0.3.
    RunSeconds(2);
    EXPECT_EQ(farmer->curState, FarmerState::LookAfter);
}

TEST_F(FarmerTest, PenWorkersFeedOrOnTheSheepFarmLookAfterAndWalkAboutEvenASmallPen) {
    BuildFarm(kChickens, {-1, 0, -3});
    BuildFarm(kSheep, {2, 0, -8});
    for (const int gridId : {kChickens, kSheep}) {
        // The pens come from the registry that BuildFarm fills, and the workers need the zones
        // when they spawn, so this order is fixed.
        MakePens(gridId);
        CustomerWaits(gridId);
        GameEvent::onSpawnFarmer.Raise(gridId);
    }
    // Enough for the first walk and the sowing, so the loop below sees only settled work.
    RunSeconds(5);
    for (const int gridId : {kChickens, kSheep}) {
        const auto farmer = Worker(gridId, 0);
        ASSERT_TRUE(farmer.As<GrazeFarmer>());
        EXPECT_EQ(Sows(gridId, 0), 1) << gridId;
        const Vec3 centre = Plot(gridId, 0)->feedCenter;
        std::set<FarmerState> seen;
        int walks = 0;
        for (int frame = 0; frame < 30 * 30; ++frame) {
            const FarmerState before = farmer->curState;
            RunFrames();
            walks += before != FarmerState::Walking && farmer->curState == FarmerState::Walking;
            // Walking is left out, so the comparison after the loop shows that the worker did no
            // other job between its walks.
            if (farmer->curState != FarmerState::Walking) seen.insert(farmer->curState);
            const Vec3 off = farmer->node->Position() - centre;
            ASSERT_LE(std::abs(off.x), 0.12f + 0.01f) << gridId;
            ASSERT_LE(std::abs(off.z), 0.11f + 0.01f) << gridId;
        }
        // Keeps the bounds above from holding merely because the worker stood still the whole
        // time.
        EXPECT_GE(walks, 5) << gridId;
        const FarmerState working = gridId == kSheep ? FarmerState::LookAfter : FarmerState::Feeding;
        EXPECT_EQ(seen, std::set{working}) << gridId;
    }
}

TEST_F(FarmerTest, TheProductionBoostSpeedsWorkersUpOnceAndAlsoThoseThatJoinDuringIt) {
    BuildFarm(kWheat, {1, 0, -3});
    GameEvent::onSpawnFarmer.Raise(kWheat);
    const auto first = Worker(kWheat, 0);
    EXPECT_FLOAT_EQ(Speed(first), 0.3f);

    world->Add<UIMainMenuPanel>()->isStockSpeed = true;
    FarmerMgr::Instance().ShowEffect();
    // Multiplying twice would give 0.3 x 9 = 2.7 for the walk and 9 for the clip.
    FarmerMgr::Instance().ShowEffect();
    EXPECT_FLOAT_EQ(Speed(first), 0.9f) << "a second boost does not multiply again";
    EXPECT_FLOAT_EQ(ClipSpeed(first), 3);

    SetLevel(kWheat, 2);
    // onRefreshFarmer adds the missing workers and keeps the rest, whereas a second onSpawnFarmer
    // removes the ones already there.
    GameEvent::onRefreshFarmer.Raise(kWheat);
    ASSERT_EQ(Farmers(kWheat).Count(), 2);
    EXPECT_EQ(Farmers(kWheat)[0], first) << "the others stay";
    const auto joined = Worker(kWheat, 1);
    // This worker appeared after both ShowEffect calls, so it has to take on the boost while it is
    // spawned: 0.3 x 3 = 0.9.
    EXPECT_FLOAT_EQ(Speed(joined), 0.9f);

    // One call takes back both ShowEffect calls, since the boost was applied only once.
    FarmerMgr::Instance().HiddenEffect();
    for (const auto& farmer : {first, joined}) {
        EXPECT_FLOAT_EQ(Speed(farmer), 0.3f);
        EXPECT_FLOAT_EQ(ClipSpeed(farmer), 1);
    }
}

TEST_F(FarmerTest, AHarvestSendsTheWorkerHomeToSowAgainWhileCustomersWait) {
    BuildFarm(kWheat, {1, 0, -3});
    CustomerWaits(kWheat);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    const auto farmer = Worker(kWheat, 0);
    RunSeconds(8);
    ASSERT_EQ(Sows(kWheat, 0), 1);

    GameEvent::onHarvest.Raise(kWheat, 0);
    // curState tells what the worker does now and curWorkType the job the walk leads to, so both
    // are needed to tell this walk from a stroll around the plot.
    EXPECT_EQ(farmer->curState, FarmerState::Walking);
    EXPECT_EQ(farmer->curWorkType, FarmerWorkType::GoToCropGrid);
    EXPECT_EQ(farmer->targetPos, Plot(kWheat, 0)->node->Position());
    RunSeconds(2);
    EXPECT_EQ(Sows(kWheat, 0), 2);

    // The list is emptied directly, without UpdateFarmerWorking, so the worker has to look at it
    // again by itself after the harvest.
    CustomerMgr::Instance().customerWatting[kWheat].clear();
    GameEvent::onHarvest.Raise(kWheat, 0);
    RunSeconds(2);
    EXPECT_EQ(farmer->curState, FarmerState::Idle) << "nobody waits";
    EXPECT_EQ(Sows(kWheat, 0), 2);
}

TEST_F(FarmerTest, SpawningAgainWithoutRebuildingTheFarmLeavesItWithoutWorkers) {
    BuildFarm(kWheat, {1, 0, -3});
    SetLevel(kWheat, 4);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    const auto before = Farmers(kWheat);
    // The second event destroys the old workers, but their plots are not set back to isLeisure,
    // and a claimed plot gets no new worker.
    GameEvent::onSpawnFarmer.Raise(kWheat);
    EXPECT_TRUE(Farmers(kWheat).empty()) << "the plots stay claimed";
    // The references kept from the first spawn turn empty once their workers are destroyed.
    for (const auto& farmer : before) EXPECT_FALSE(farmer);
}

TEST_F(FarmerTest, ThePlotRegistryHoldsOneWorkerAPlotAndOnePlotAWorker) {
    BuildFarm(kWheat, {1, 0, -3});
    SetLevel(kWheat, 2);
    GameEvent::onSpawnFarmer.Raise(kWheat);
    auto& mgr = FarmerMgr::Instance();
    const auto a = Worker(kWheat, 0);
    const auto b = Worker(kWheat, 1);

    // Plot 1 already has b, so the request is dropped as a whole and a keeps plot 0.
    mgr.AddToFarmingFarmerDic(kWheat, 1, a);
    EXPECT_EQ(Worker(kWheat, 1), b) << "a tended plot keeps its worker";
    EXPECT_EQ(Worker(kWheat, 0), a);
    // Plot 3 is free, so a moves there, and its entry for plot 0 must go or one worker would hold
    // two plots.
    mgr.AddToFarmingFarmerDic(kWheat, 3, a);
    EXPECT_EQ(Worker(kWheat, 3), a);
    EXPECT_FALSE(Worker(kWheat, 0)) << "and a worker leaves its old plot";
    // The farm already lists this worker, so adding it again has to leave the count at 2.
    mgr.AddToFarmerDic(kWheat, a);
    EXPECT_EQ(Farmers(kWheat).Count(), 2);

    EXPECT_FALSE(Worker(kSheep, 0)) << "a farm without workers";
    EXPECT_FALSE(mgr.GetFarmerInfoById(-1));
    for (const CropType job : {CropType::Plant, CropType::Graze}) {
        EXPECT_EQ(mgr.GetFarmerInfoById(mgr.GetFarmerIdByCropType(job))->job, job);
    }
}

}  // namespace
}  // namespace fm
