/*
 * Follows plots from sowing to harvest and checks the models, timers, flying produce and coins
 * that go with them. Sowing, ripening and harvest are announced through GameEvent with a farm id
 * and a plot index, and the fixture counts the last two. LayFarm places a farm and has its plots
 * built, after which Plant and Pen fetch them from CropMgr by the same pair of numbers. Time is
 * advanced in frames of 1/30 s. Much of the state is static, so the fixture sets it up before each
 * test and clears it afterwards.
 */
#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/TimerUIView.h"
#include "farm/crops/CropCtrl.h"
#include "farm/crops/CropMgr.h"
#include "farm/crops/FlyCropUIView.h"
#include "farm/crops/PlantGrid.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/pens/Animal.h"
#include "farm/pens/GrazeGrid.h"
#include "foundation/GameEvent.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/items/AttributeMgr.h"
#include "state/items/PlayerMgr.h"
#include "support/EngineTest.h"
#include "support/FirstWorldFarms.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

// Farm ids, which also index the output levels and stand points. They are not crop ids.
constexpr int kWheat = 0;
constexpr int kChicken = 1;
constexpr int kCow = 8;

/// A camera, the bubble root and manager, the world's farm records, and the crop controller; farms are laid on demand.
class CropsTest : public EngineTest {
protected:
    CropsTest() {
        // The records have to be there before a farm is laid and its plots are built from them.
        LoadFirstWorldFarms();
        for (int farm = 0; farm < 11; ++farm) {
            IGame::outputMax[farm] = UpgradeOutput::kLevels;
            IGame::outputLv[farm] = 0;
        }
        world = Build(R"(<node>
            <node pos="0 4 -6" rot="35 0 0"><Camera/></node>
            <node layer="UI"><Canvas/><rect name="bubbleRoot" anchor="fill"/></node>
            <node name="bubbles">
              <BubbleMgr timer="Prefabs/UI/ViewUI/Timer" money="Prefabs/UI/ViewUI/MoneyBubbleUI"
                         crop="Prefabs/Crop/FlyCrop"/>
            </node>
          </node>)");
        // Only the bubbles' root of the main screen; its start would recompute the income that the tests set.
        const Ref<UIMainMenuPanel> screen = world->Add<UIMainMenuPanel>();
        screen->rootBubble = world->Descendant("bubbleRoot");
        screen->SetEnabled(false);
        // Connects the controller to the events; the tests then act by raising events and seldom
        // call it directly.
        CropCtrl::Instance().Init();
        // Bound to the world node, so the counters are kept up for as long as the fixture's scene
        // exists.
        GameEvent::onCropMature.Add(world, [this](int, int) { ++matured; });
        GameEvent::onHarvest.Add(world, [this](int, int) { ++harvested; });
        RunFrames();
    }

    ~CropsTest() override {
        // What follows is static and outlives the scene. Left as it is, a level, a stand point or
        // a running boost would reach the next test.
        CropCtrl::Instance().OnCloseGame();
        IdlePoint::idlePoint.Clear();
        IGame::outputLv.Clear();
        IGame::outputMax.Clear();
        ObjMgr::isPower = false;
    }

    /// Lays a farm's template and has its plots built, each with that production time.
    Ref<Node> LayFarm(int farmId, const std::string& templateName, float productTime,
                      const std::string& renamedFirstPlot = "") {
        const Ref<Node> farm = Template::Find("Prefabs/Farm/" + templateName).Instantiate(world);
        // Farms stand 3 units apart, so two in one test do not overlap.
        farm->SetPosition({static_cast<float>(farmId) * 3, 0, 0});
        // Must happen before the refresh below, since a pen takes its kind from its name while it
        // is built.
        if (!renamedFirstPlot.empty()) farm->Child("cropContent")->Child(0)->SetName(renamedFirstPlot);
        // The refresh event carries just the id, so the farm has to be registered under it first.
        FarmGridMgr::Instance().AddToFarmGridDic(farmId, farm->Add<FarmGrid>());
        GameEvent::doRefreshCropGrid.Raise(farmId);
        // Replaces the time that the plots got when they were built, so that stages fall on round
        // seconds.
        for (const auto& plot : CropMgr::Instance().GetCropGridsById(farmId))
            plot->SetProductTimeAndOuput(productTime, 1);
        return farm;
    }
    static Ref<PlantGrid> Plant(int farmId, int plot) {
        return CropMgr::Instance().GetCropGridById(farmId, plot).As<PlantGrid>();
    }
    static Ref<GrazeGrid> Pen(int farmId, int plot) {
        return CropMgr::Instance().GetCropGridById(farmId, plot).As<GrazeGrid>();
    }
    // Judges by the first model alone. A model below a hidden parent does not count as shown.
    static bool Shown(const OrderedMap<int, Ref<Node>>& models) {
        return models.Count() > 0 && models.At(0)->IsActiveInHierarchy();
    }
    /// Which stage model is shown: 0 seed to 3 ripe, -1 none, -2 several.
    static int ShownStage(const PlantGrid& plot) {
        int shown = -1;
        const OrderedMap<int, Ref<Node>>* stages[] = {&plot._seedCropDic, &plot._seedlingCropDic,
                                                      &plot._immatureCropDic, &plot._matureCropDic};
        for (int stage = 0; stage < 4; ++stage) {
            // A second visible stage turns the result into -2, and it stays so for any further
            // one. This catches a stage that was not hidden when the next one began.
            if (Shown(*stages[stage])) shown = shown == -1 ? stage : -2;
        }
        return shown;
    }
    List<Ref<FlyCropUIView>> IconsInFlight() const {
        List<Ref<FlyCropUIView>> flying;
        // Searched under the manager and not under the farm, and with inactive nodes included,
        // because free icons are hidden and are told apart by isShow.
        for (const auto& icon : world->Child("bubbles")->GetAllInChildren<FlyCropUIView>(true)) {
            if (icon->isShow) flying.push_back(icon);
        }
        return flying;
    }
    /// An animal's model, whose first child carries its clips.
    static void PutHenModel(const Ref<Node>& holder) { Template::Find("Prefabs/Crop/chicken").Instantiate(holder); }
    // Counts free icons as well, so it shows whether the pool had to grow.
    int IconsMade() const { return world->Child("bubbles")->GetAllInChildren<FlyCropUIView>(true).Count(); }

    Ref<Node> world;
    int matured = 0;
    int harvested = 0;
};

TEST_F(CropsTest, APlantShowsFourStagesOfAQuarterEachAndIsHarvestedAtTheEnd) {
    LayFarm(kWheat, "wheat_1", 8);
    const auto plot = Plant(kWheat, 0);
    ASSERT_TRUE(plot);
    EXPECT_EQ(CropMgr::Instance().GetCropGridsById(kWheat).Count(), 5);
    EXPECT_EQ(plot->flyIconName, "Produce/wheat_1");
    EXPECT_EQ(ShownStage(*plot), -1) << "nothing grows before it is sown";
    EXPECT_FLOAT_EQ(plot->_matureCropDic.At(0)->LocalScale().y, 0.01f) << "the ripe model's resting height";

    GameEvent::onSow.Raise(kWheat, 0);
    RunFrames();
    const auto bubble = plot->_timerUIView;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->node->IsActive());

    // The time is counted from the sowing, and the two counters are totals up to then. With 8 s
    // each stage lasts 2 s, and the steps look 0.1 s before and after each border.
    struct Step {
        float until;
        CropState state;
        int stage;
        int matured;
        int harvested;
    };
    const Step steps[] = {
        {1.9f, CropState::Seed, 0, 0, 0},     {2.1f, CropState::Growing, 1, 0, 0},  {3.9f, CropState::Growing, 1, 0, 0},
        {4.1f, CropState::Immature, 2, 0, 0}, {5.9f, CropState::Immature, 2, 0, 0}, {6.1f, CropState::Mature, 3, 1, 0},
        {7.9f, CropState::Mature, 3, 1, 0},   {8.1f, CropState::None, -1, 1, 1},
    };
    // The frame run after the sowing has already passed.
    float now = 1.0f / 30;
    for (const Step& step : steps) {
        RunSeconds(step.until - now);
        now = step.until;
        EXPECT_EQ(plot->_curState, step.state) << step.until;
        EXPECT_EQ(ShownStage(*plot), step.stage) << step.until;
        EXPECT_EQ(matured, step.matured) << step.until;
        EXPECT_EQ(harvested, step.harvested) << step.until;
        if (step.until == 3.9f) {
            EXPECT_NEAR(bubble->fillImg->fillAmount, 3.9f / 8, 0.02f);
        }
    }
    EXPECT_FALSE(bubble->node->IsActive()) << "the bubble hides at the harvest";
    // A plot keeps its timer between sowings instead of returning it to the pool.
    EXPECT_EQ(plot->_timerUIView, bubble) << "and stays the plot's";
    RunSeconds(3);
    EXPECT_EQ(harvested, 1) << "a harvested plot waits to be sown again";
}

TEST_F(CropsTest, PressesProductionTimeAndResowingActOnARipePlant) {
    // Each change starts from a plant 6.1 s old out of 8, ripe but with 1.9 s to go.
    enum class Change { TwoPresses, ShorterTime, Resow };
    for (const Change change : {Change::TwoPresses, Change::ShorterTime, Change::Resow}) {
        // Drops the plots of the round before, whose farm is gone, so that plot 0 is the new
        // farm's.
        CropMgr::Instance().OnCloseGame();
        const Ref<Node> farm = LayFarm(kWheat, "wheat_1", 8);
        harvested = 0;
        const auto plot = Plant(kWheat, 0);
        GameEvent::onSow.Raise(kWheat, 0);
        RunSeconds(6.1f);
        ASSERT_EQ(plot->_curState, CropState::Mature);

        switch (change) {
            case Change::TwoPresses:
                // A press is worth less than the 1.9 s that are left, and two together cover them.
                CropMgr::Instance().AddSpeedClickDown(kWheat);
                RunFrames();
                EXPECT_EQ(harvested, 0) << "one press leaves it short of its time";
                CropMgr::Instance().AddSpeedClickDown(kWheat);
                RunFrames();
                EXPECT_EQ(harvested, 1);
                EXPECT_EQ(Plant(kWheat, 1)->_growTime.Value(), 0) << "a plot never sown is not sped up";
                EXPECT_FALSE(Plant(kWheat, 1)->_timerUIView);
                break;
            case Change::ShorterTime:
                // The plant has already grown longer than the new time, so it is harvested on the
                // next frame.
                plot->SetProductTimeAndOuput(6, 1);
                RunFrames();
                EXPECT_EQ(harvested, 1);
                break;
            case Change::Resow:
                // The checks below run without a frame in between: sowing itself has to reset
                // state, model, clock and timer.
                GameEvent::onSow.Raise(kWheat, 0);
                EXPECT_EQ(plot->_curState, CropState::Seed);
                EXPECT_EQ(ShownStage(*plot), 0);
                EXPECT_EQ(plot->_growTime.Value(), 0);
                // One quarter of the 8 s, the length of the first stage.
                EXPECT_FLOAT_EQ(plot->timer, 2);
                EXPECT_EQ(plot->_timerUIView->fillImg->fillAmount, 0);
                // Counted from the first sowing this is 8.6 s, so a clock that had not been reset
                // would have harvested by now.
                RunSeconds(2.5f);
                EXPECT_EQ(harvested, 0);
                break;
        }
        farm->DestroyNow();
        RunFrames();
    }
}

TEST_F(CropsTest, APlotThatLostItsBubbleToThePoolLeavesItsNewHolderAlone) {
    const Ref<Node> farm = LayFarm(kWheat, "wheat_1", 8);
    const auto plot = Plant(kWheat, 0);
    GameEvent::onSow.Raise(kWheat, 0);
    RunFrames();
    const auto bubble = plot->_timerUIView;
    // Hidden for a moment, the plot loses its bubble to the pool, and somebody else takes it.
    farm->SetActive(false);
    RunFrames();
    const Ref<Node> other = Node::Create("other", world);
    // Proves that the pool really handed over the same view; otherwise the rest of the test would
    // show nothing.
    ASSERT_EQ(BubbleMgr::Instance().ShowTimerUI(other, {}), bubble);
    // Timers are handed out hidden. It has to be visible here for the check after the harvest to
    // notice if the plot hid it.
    bubble->node->SetActive(true);
    farm->SetActive(true);
    // The plot still holds a reference to the old timer while it grows on to its harvest.
    RunSeconds(8.5f);
    EXPECT_EQ(harvested, 1);
    EXPECT_TRUE(bubble->node->IsActive()) << "the harvest hides only its own bubble";
    EXPECT_TRUE(bubble->Follows(other));

    GameEvent::onSow.Raise(kWheat, 0);
    ASSERT_TRUE(plot->_timerUIView);
    EXPECT_NE(plot->_timerUIView, bubble) << "the next sowing takes another";
}

TEST_F(CropsTest, EachItemOfAHarvestFliesToTheFrontOfTheLineAndFreesItsIcon) {
    const Vec3 front{1, 0, 2};
    // The first point is the front of the line. The second lies close by, but still ten times
    // farther away than the tolerance used below.
    IdlePoint::idlePoint[kWheat] = {front, {1, 0, 2.1f}};
    IGame::outputLv[kWheat] = 10;  // plots 0 to 4 yield 4, 2, 2, 2 and 1
    LayFarm(kWheat, "wheat_1", 8);

    // Raised directly, as the icons depend on the harvest event and not on a plot that has grown.
    GameEvent::onHarvest.Raise(kWheat, 0);
    EXPECT_EQ(IconsInFlight().Count(), 1) << "the first at once";
    // Launches come at 0, 0.2, 0.4 and 0.6 s. At 0.25 s two are in the air, at 0.65 s four.
    RunSeconds(0.25f);
    EXPECT_EQ(IconsInFlight().Count(), 2);
    RunSeconds(0.4f);
    ASSERT_EQ(IconsInFlight().Count(), 4) << "then one every 0.2 s";
    const auto first = IconsInFlight().front();
    RunSeconds(1.0f);
    // At 1.65 s the first icon has arrived, 0.1 below the stand point, and is about to be freed.
    EXPECT_NEAR(Distance(first->node->Position(), front - Vec3{0, 0.1f, 0}), 0, 0.01f);
    RunSeconds(0.1f);
    EXPECT_FALSE(first->isShow) << "gone after 1.7 s";
    EXPECT_FALSE(first->node->IsActive());
    // The last one started at 0.6 s and is gone at 2.3 s; this is 2.45 s.
    RunSeconds(0.7f);
    EXPECT_EQ(IconsInFlight().Count(), 0);

    struct Case {
        int plot;
        int items;
    };
    // Half a second is enough for two launches 0.2 s apart and too short for any icon to finish.
    // The 2 s afterwards empty the air before the next case.
    for (const Case harvest : {Case{1, 2}, Case{4, 1}}) {
        GameEvent::onHarvest.Raise(kWheat, harvest.plot);
        RunSeconds(0.5f);
        EXPECT_EQ(IconsInFlight().Count(), harvest.items) << harvest.plot;
        RunSeconds(2);
    }
    // Four is the most that were in flight at one time.
    EXPECT_EQ(IconsMade(), 4) << "icons are reused";

    IGame::outputLv[kWheat] = 3;  // only the first plot yields
    GameEvent::onHarvest.Raise(kWheat, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(IconsInFlight().Count(), 0);
}

TEST_F(CropsTest, IconsInFlightOutliveTheFarmObjectAndAFarmWithoutStandPointsSellsUnseen) {
    IdlePoint::idlePoint[kWheat] = {{1, 0, 2}};
    IGame::outputLv[kWheat] = 3;  // the first plot yields 4
    const Ref<Node> farm = LayFarm(kWheat, "wheat_1", 8);
    GameEvent::onHarvest.Raise(kWheat, 0);
    // One icon has started and three launches are still waiting when the farm goes.
    RunSeconds(0.1f);
    // A price level-up rebuilds the farm object while its produce flies.
    farm->DestroyNow();
    // The new object takes over the same farm id while the harvest of the old one is still being
    // carried out.
    LayFarm(kWheat, "wheat_2", 8);
    RunSeconds(0.6f);
    EXPECT_EQ(IconsInFlight().Count(), 4) << "launches and icons do not belong to the old farm";
    // 2.4 s after the harvest, past the end of the last icon at 2.3 s.
    RunSeconds(1.7f);
    EXPECT_EQ(IconsInFlight().Count(), 0);

    IdlePoint::idlePoint.Clear();
    GameEvent::onHarvest.Raise(kWheat, 0);
    RunSeconds(1);
    EXPECT_EQ(IconsInFlight().Count(), 0) << "nothing to fly to";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(CropsTest, APenGrowsForSixTenthsAndShowsItsProductForTheRest) {
    // Of the 10 s the first 6 are growth and the last 4 show the product.
    LayFarm(kChicken, "chicken_1", 10);
    const auto pen = Pen(kChicken, 0);
    ASSERT_TRUE(pen);
    ASSERT_EQ(pen->_animalDic.Count(), 1);
    const auto hen = pen->_animalDic.At(0);
    // In a pen the immature model is the animal itself and the mature one its product, so unlike a
    // plant it has something to show before it is sown.
    const Ref<Node> henModel = pen->_immatureCropDic.At(0);
    const Ref<Node> nest = pen->_matureCropDic.At(0);
    // Taken before the sowing, since growth changes the scale that the harvest has to restore.
    const Vec3 rest = pen->oriImmatureCropScale;
    EXPECT_EQ(hen->_curState, AnimalState::Idle);
    EXPECT_TRUE(henModel->IsActive());
    EXPECT_FALSE(nest->IsActive());

    GameEvent::onSow.Raise(kChicken, 0);
    // A pen has no seed stage and is growing at once, without a frame.
    EXPECT_EQ(pen->_curState, CropState::Growing);
    EXPECT_TRUE(hen->isFeeding);
    // Just before 6 s, where the swelling has all but reached its full half of the original size.
    RunSeconds(5.9f);
    EXPECT_EQ(matured, 0);
    EXPECT_NEAR(henModel->LocalScale().x, 1.5f * rest.x, 0.05f) << "the hen swells as it grows";
    RunSeconds(0.2f);
    EXPECT_EQ(matured, 1);
    EXPECT_FALSE(henModel->IsActive());
    EXPECT_TRUE(nest->IsActive());
    // This is 9.9 s after the sowing, and the next step is 10.1 s.
    RunSeconds(3.8f);
    EXPECT_EQ(harvested, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(harvested, 1);
    EXPECT_EQ(pen->_curState, CropState::None);
    EXPECT_TRUE(henModel->IsActive());
    EXPECT_FALSE(nest->IsActive());
    // Without this reset each round would start from the swollen size of the last.
    EXPECT_NEAR(henModel->LocalScale().x, rest.x, 1e-4f);
    EXPECT_FALSE(hen->isFeeding);
}

TEST_F(CropsTest, CowsComeInPairsOnTheDairyAndAStandPenKeepsOneAnimalOnItsSpot) {
    LayFarm(kCow, "cow_1", 10);
    const Ref<Node> cowPen = Pen(kCow, 0)->node;
    EXPECT_TRUE(cowPen->Child("animal_0") && cowPen->Child("animal_1"));
    EXPECT_EQ(Pen(kCow, 0)->_animalDic.Count(), 0) << "cows are not entered, so their models never change";
    const Ref<Node> cowModel = cowPen->Child("animal_0")->Child(0);
    GameEvent::onSow.Raise(kCow, 0);
    // Past the 6 s at which the model of a chicken pen gives way to its product.
    RunSeconds(7);
    EXPECT_TRUE(cowModel->IsActive());

    // The new name of the first plot is what makes it a pen whose animal stands on one spot.
    LayFarm(kChicken, "chicken_1", 10, "pen_special");
    const auto pen = Pen(kChicken, 0);
    ASSERT_EQ(pen->_animalDic.Count(), 1);
    const auto animal = pen->_animalDic.At(0);
    EXPECT_TRUE(animal->_onlyStand);
    EXPECT_EQ(animal->node->LocalPosition(), Vec3{}) << "without a born point it stands in the middle";
    const Vec3 spot = animal->node->Position();
    int walks = 0;
    AnimalState last = animal->_curState;
    // Fourteen seconds, watched frame by frame because a walk may begin and end between two longer
    // steps. Only the change into walking counts, so a long walk is one.
    for (int frame = 0; frame < 30 * 14; ++frame) {
        RunFrames();
        if (animal->_curState == AnimalState::Walking && last != AnimalState::Walking) ++walks;
        last = animal->_curState;
    }
    EXPECT_GE(walks, 2) << "it stands 1 to 5 s at a time";
    EXPECT_NEAR(Distance(animal->node->Position(), spot), 0, 1e-4f) << "and walks in place";
}

TEST_F(CropsTest, AHenPecksOnlyWhileItStandsFedAndACowNeverHops) {
    struct Case {
        AnimalType type;
        bool fed;
        bool pecks;
        bool hops;
    };
    // The fed cow is the counterpart of the fed hen: the type alone keeps it from pecking and
    // hopping.
    const Case cases[] = {
        {AnimalType::Chicken, true, true, true},
        {AnimalType::Chicken, false, false, true},
        {AnimalType::Cow, true, false, false},
    };
    for (const Case& kind : cases) {
        const Ref<Node> holder = Node::Create("animal_0", world);
        // The cow gets the hen's model too, so that a difference cannot come from missing clips.
        PutHenModel(holder);
        const auto animal = holder->Add<Animal>();
        animal->SetAnimalType(kind.type);
        animal->ShowFeedingAnim(kind.fed);
        // Type and feeding are set before this call, which starts the first rest and with it the
        // pecking.
        animal->SetPatrolZone(holder->Position(), {0.1f, 0, 0.1f});
        EXPECT_EQ(animal->_curState, AnimalState::Idle);
        // The rest is drawn at random from 1 to 5 s, so a range is checked and not a value.
        EXPECT_GE(animal->timer, 1);
        EXPECT_LE(animal->timer, 5);
        EXPECT_EQ(animal->tweener1.IsPlaying(), kind.pecks) << static_cast<int>(kind.type) << kind.fed;
        // Starts the walk at once instead of waiting for the rest to end. tweener1 is the pecking,
        // which has to stop, and tweener2 the hop.
        animal->SetDestination(holder->Position() + Vec3{0.05f, 0, 0});
        EXPECT_EQ(animal->_curState, AnimalState::Walking);
        EXPECT_FALSE(animal->tweener1.IsPlaying()) << "no pecking on the way";
        EXPECT_EQ(animal->tweener2.IsPlaying(), kind.hops);
        holder->DestroyNow();
    }
}

TEST_F(CropsTest, ThePowerBoostShowsTheFirstFarmRipeAndPaysForEachSwipe) {
    // Gives the boost a sale value to pay from, so that the coin amount is above zero.
    Data::saleMin = 100;
    LayFarm(kWheat, "wheat_1", 8);
    // Plot 1 grows during the boost and plot 0 is never sown, so both ways back can be checked at
    // the end.
    GameEvent::onSow.Raise(kWheat, 1);
    const auto plot = Plant(kWheat, 0);
    // The flag and the call belong together: the flag tells the running plots of the boost, and
    // Power changes what they show.
    ObjMgr::isPower = true;
    CropMgr::Instance().Power(kWheat);
    // Sown or not, each bed shows the ripe model at double height.
    for (const auto& each : CropMgr::Instance().GetCropGridsById(kWheat)) {
        const auto bed = each.As<PlantGrid>();
        EXPECT_EQ(ShownStage(*bed), 3);
        EXPECT_FLOAT_EQ(bed->node->LocalScale().y, 2);
    }
    // Past the first border at 2 s, so the state moves on under the boost while the picture stays.
    RunSeconds(2.1f);
    EXPECT_EQ(Plant(kWheat, 1)->_curState, CropState::Growing);
    EXPECT_EQ(ShownStage(*Plant(kWheat, 1)), 3) << "a stage change does not show through the boost";
    EXPECT_FLOAT_EQ(Plant(kWheat, 1)->node->LocalScale().y, 2);

    PlayerMgr& player = PlayerMgr::Instance();
    const double before = player.GetItemNum(Item::Coin);
    const double pay = PlantGrid::PowerCoin();
    EXPECT_GT(pay, 0);
    // Two swipes without a frame between them are paid as one.
    plot->PowerHarvest();
    plot->PowerHarvest();
    EXPECT_DOUBLE_EQ(player.GetItemNum(Item::Coin), before + pay) << "once while the bed regrows";
    // A bed is not ready again after 0.7 s, but it is after 0.9 s. The swipe in between must
    // neither pay nor start the wait anew.
    RunSeconds(0.7f);
    plot->PowerHarvest();
    EXPECT_DOUBLE_EQ(player.GetItemNum(Item::Coin), before + pay);
    RunSeconds(0.2f);
    plot->PowerHarvest();
    EXPECT_DOUBLE_EQ(player.GetItemNum(Item::Coin), before + 2 * pay);
    // Counts the paid swipes and not the four calls.
    EXPECT_EQ(plot->harvestNum, 2);

    // Cleared before PowerOver, so that the plots go back to their own stages and not to the
    // boosted view.
    ObjMgr::isPower = false;
    CropMgr::Instance().PowerOver(kWheat);
    EXPECT_FLOAT_EQ(plot->node->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(plot->_matureCropDic.At(0)->LocalScale().y, 0.01f);
    // The harvest under the boost moves the ripe model, so its place has to be restored along with
    // its height.
    EXPECT_EQ(plot->_matureCropDic.At(0)->LocalPosition(), Vec3{});
    EXPECT_EQ(ShownStage(*plot), -1) << "an unsown bed shows nothing again";
    // It was sown 3 s ago, which lies in the second quarter, from 2 to 4 s.
    EXPECT_EQ(ShownStage(*Plant(kWheat, 1)), 1) << "a growing one its present stage";
}

TEST_F(CropsTest, WorkersClaimEachPlotOnceAndLookupsThatMissAnswerEmpty) {
    LayFarm(kWheat, "wheat_1", 8);
    CropMgr& crops = CropMgr::Instance();
    // Claims are given out in the order of the plots, one for each call.
    for (int plot = 0; plot < 5; ++plot)
        EXPECT_EQ(crops.GetTargetFarmingGrid(kWheat), crops.GetCropGridById(kWheat, plot));
    EXPECT_FALSE(crops.GetTargetFarmingGrid(kWheat)) << "claims are never released";
    EXPECT_FALSE(crops.GetTargetFarmingGrid(kChicken)) << "a farm without plots";

    EXPECT_FALSE(crops.GetCropGridById(kWheat, 5));
    EXPECT_TRUE(crops.GetCropGridsById(kChicken).empty());
    // An unknown crop gives an empty record with id 0, while its configuration is null; callers
    // have to test each in its own way.
    EXPECT_EQ(crops.GetCropInfoByCropId(999).id, 0);
    EXPECT_FALSE(crops.GetCropConfigByCropId(999));
    // Crop 2 is the chicken although the chicken farm has id 1, so the two kinds of id must not be
    // mixed.
    EXPECT_EQ(crops.GetCropInfoByCropId(2).nameId, 3121);
    EXPECT_EQ(crops.GetCropInfoByCropId(2).animalType, AnimalType::Chicken);

    crops.UpdateFlyIcon(kWheat, 3);
    // The last plot is checked, which shows that the new icon reaches beyond the first.
    EXPECT_EQ(crops.GetCropGridById(kWheat, 4)->flyIconName, "Produce/tomato_1");
    // Storing the empty list would replace the five plots of the farm.
    crops.AddToCropGridTransDic(kWheat, {});
    EXPECT_EQ(crops.GetCropGridsById(kWheat).Count(), 5) << "an empty list is not kept";

    // The farm has plots 0 to 4, so the event finds no plot and has to pass without a fault.
    GameEvent::onSow.Raise(kWheat, 7);
    EXPECT_EQ(TakeFaults(), 0) << "a sowing of a plot that does not exist";
}

}  // namespace
}  // namespace fm
