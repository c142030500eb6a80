/*
 * Checks the hub of the farm scene in a running game: signs over plots for sale, the affordable
 * arrow, the timed power boost, spaced effects and the managers who walk their lanes. The sign
 * tests swap in the farm records of another world and call the hub's update methods by hand; the
 * others let game time pass and look at nodes and balances. Those records, the open list and the
 * world id are shared statics, so the fixture puts them back after each test.
 */
#include <memory>

#include "engine/scene/Node.h"
#include "farm/crops/CropMgr.h"
#include "farm/crops/PlantGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemAddSpeed.h"
#include "scene/effects/EffectController.h"
#include "scene/effects/EffectMgr.h"
#include "scene/hub/ItemPower.h"
#include "scene/hub/ManagerWay.h"
#include "scene/hub/ObjMgr.h"
#include "scene/hub/UnlockObj.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr int kFarms = 11;
// Farm ids start at 0, so the eleven farms run from 0 to 10, and farm 1 is the first that can be
// for sale.
constexpr int kWorldOfElevenFarms = 9;

class ObjMgrTest : public GameTest {
protected:
    ObjMgrTest() { Do("ready"); }

    ~ObjMgrTest() override {
        // The open list holds plain pointers to the farm records, so it is emptied before the
        // records are cleared.
        Data::ClearOpen();
        FarmGridMgr::Instance()._farmInfos.clear();
        IGame::worldIdCur = 1;
    }

    /// The world of all eleven farms, as the tables have it, of which the first `open` are bought.
    static void MakeFarms(int open) {
        // The world id must be set before InitFarmInfos(), which builds the records of the current
        // world. Calling this again makes new records, so the open list is cleared and filled anew
        // from them.
        IGame::worldIdCur = kWorldOfElevenFarms;
        FarmGridMgr& farms = FarmGridMgr::Instance();
        farms._farmInfos.clear();
        Data::ClearOpen();
        farms.InitFarmInfos();
        for (int id = 0; id < open; ++id) Data::openList[id] = farms._farmInfos[id].get();
    }

    static ObjMgr& Hub() { return ObjMgr::Instance(); }

    static int PlayingLotEffects() {
        int playing = 0;
        // Counts by name, so effects at the car park and at the gate add up to one figure.
        for (const Ref<EffectController>& effect : Node::FindComponents<EffectController>()) {
            if (effect->isPlaying && effect->node->Name().starts_with("fx_shengji")) ++playing;
        }
        return playing;
    }
};

TEST_F(ObjMgrTest, ASignStandsOverEachPlotForSaleAndTheFirstIsHighlighted) {
    MakeFarms(1);
    Hub().UpdateUnlockObj();
    ASSERT_EQ(Hub().unlockObjList.Count(), kFarms - 1);
    const Ref<UnlockObj> first = Hub().unlockObjList[0];
    EXPECT_EQ(first->node->Position(), ObjMgr::unlockPos[1]);
    EXPECT_TRUE(Hub().unlockObjAnim->IsActive());
    EXPECT_EQ(Hub().unlockObjAnim->Position(), ObjMgr::unlockPos[1]);
    EXPECT_EQ(first->coin->Content(), UnitUtils::ConvertToUnit(Data::GetFarmPrice(1), 2));
    // The highlight belongs to the next farm alone, so the later signs must not show their arrow
    // whatever the balance is.
    for (int i = 1; i < Hub().unlockObjList.Count(); ++i) EXPECT_FALSE(Hub().unlockObjList[i]->arrow->IsActive());

    // Buying the next farm takes the first sign away; the next one takes the highlight.
    const Ref<UnlockObj> second = Hub().unlockObjList[1];
    MakeFarms(2);
    Hub().UpdateUnlockObj();
    RunFrames();
    // A reference to a destroyed component reads as false, which takes the frame above to come
    // about. The second sign must be the same object as before, moved up in the list and not made
    // again.
    EXPECT_FALSE(first);
    EXPECT_EQ(Hub().unlockObjList[0], second);
    EXPECT_EQ(second->node->Position(), ObjMgr::unlockPos[2]);

    MakeFarms(kFarms);
    Hub().UpdateUnlockObj();
    EXPECT_TRUE(Hub().unlockObjList.empty());
    EXPECT_FALSE(Hub().unlockObjAnim->IsActive());
}

TEST_F(ObjMgrTest, TheArrowShowsOnlyWhileTheNextFarmIsAffordable) {
    MakeFarms(1);
    Hub().UpdateUnlockObj();
    const Ref<UnlockObj> first = Hub().unlockObjList[0];
    const double price = Data::GetFarmPrice(1);
    ASSERT_GT(price, 0);

    // Granting the negative of the balance empties it, so the next grant leaves exactly the price.
    // That tests the limit itself: a balance equal to the price is enough.
    Do("grant coins " + std::to_string(-State("coins")));
    Hub().UpdateUnlockObjArrow();
    EXPECT_FALSE(first->arrow->IsActive());
    Do("grant coins " + std::to_string(price));
    Hub().UpdateUnlockObjArrow();
    EXPECT_TRUE(first->arrow->IsActive());
}

TEST_F(ObjMgrTest, AManagerRestsAtTheLastPointAndWalksBackToTheFirst) {
    const Ref<Node> from = Node::Create("from");
    const Ref<Node> to = Node::Create("to");
    from->SetPosition({0, 0, 0.5f});
    to->SetPosition({0.3f, 0, 0.5f});
    const Ref<ManagerWay> walker = Node::Create("walker")->Add<ManagerWay>();
    // The points lie 0.3 apart, so one way takes 1 s at 0.3 a second. Setting the path also puts
    // the walker on its first point.
    walker->SetPath({from, to});
    EXPECT_EQ(walker->node->Position(), from->Position());

    // Standing on point 0 it rests there first, then makes for point 1 at 0.3 a second.
    RunSeconds(0.1);
    // The index names the point it will make for, so it moves on as the rest begins, not when the
    // walk does.
    EXPECT_EQ(walker->index, 1);
    RunSeconds(5 + 1.2);
    EXPECT_EQ(walker->index, 0) << "reached the last point";
    EXPECT_NEAR(glm::distance(walker->node->Position(), to->Position()), 0, 0.04);
    // It arrived about 0.3 s before, so after these 4.5 s its rest of 5 s has a little left to
    // run.
    RunSeconds(4.5);
    EXPECT_NEAR(glm::distance(walker->node->Position(), to->Position()), 0, 0.04) << "resting";
    // The rest ends within the first 0.6 s, and the way back takes 1 s of what remains.
    RunSeconds(0.6 + 1.2);
    EXPECT_EQ(walker->index, 1) << "back at the first";
}

TEST_F(ObjMgrTest, ThePowerBoostCountsDownTenSecondsAndEnds) {
    Hub().Power();
    EXPECT_TRUE(ObjMgr::isPower);
    const Ref<ItemPower> countdown = Hub().powerUI->Get<ItemPower>();
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->text->Content(), "10s");
    RunSeconds(0.5);
    EXPECT_EQ(countdown->text->Content(), "10s") << "a second that has begun counts";
    // At 1.5 s there are 8.5 left, which is rounded up to 9. The next wait brings the total to
    // 10.2 s, just past the end.
    RunSeconds(1);
    EXPECT_EQ(countdown->text->Content(), "9s");
    RunSeconds(8.7);
    EXPECT_FALSE(ObjMgr::isPower);
    EXPECT_FALSE(Hub().powerUI->IsActive());

    Hub().PowerOver();
    EXPECT_FALSE(ObjMgr::isPower) << "ending it twice does nothing";
}

TEST_F(ObjMgrTest, AfterThePowerBoostTheFirstFarmGrowsAndSellsOn) {
    // Each bed shows the model of its own stage, and one never sown shows none.
    const auto showsItsStage = [] {
        // A bed passes when its first model of a stage is active exactly if the bed is in that
        // stage. A bed in none of the four states must therefore show no model, and a stage
        // without models counts as not shown.
        for (const Ref<CropGridBase>& grid : CropMgr::Instance().GetCropGridsById(0)) {
            const Ref<PlantGrid> bed = grid.As<PlantGrid>();
            const auto shown = [&bed](const OrderedMap<int, Ref<Node>>& models) {
                return models.Count() > 0 && models.At(0)->IsActiveInHierarchy();
            };
            if (shown(bed->_seedCropDic) != (bed->_curState == CropState::Seed) ||
                shown(bed->_seedlingCropDic) != (bed->_curState == CropState::Growing) ||
                shown(bed->_immatureCropDic) != (bed->_curState == CropState::Immature) ||
                shown(bed->_matureCropDic) != (bed->_curState == CropState::Mature)) {
                return false;
            }
        }
        return true;
    };
    // The beds get time to grow apart first, so that standing ripe together during the boost
    // differs from their real stages.
    RunSeconds(30);
    Hub().Power();
    RunSeconds(3);
    EXPECT_FALSE(showsItsStage()) << "every bed stands ripe during the boost";
    // This makes 11 s since the boost began, one more than it lasts.
    RunSeconds(8);
    ASSERT_FALSE(ObjMgr::isPower);
    EXPECT_TRUE(showsItsStage());
    const double sales = State("sales");
    // Matching models are not enough: sales must rise as well, which shows that growing,
    // harvesting and selling go on after the boost.
    RunSeconds(30);
    EXPECT_GT(State("sales"), sales);
    EXPECT_TRUE(showsItsStage());
}

TEST_F(ObjMgrTest, EffectsAtTheCarParkAndGateAreSpaced) {
    Hub().PlayEffectLot();
    // The second call comes at the same moment as the first and must be swallowed. After 0.3 s the
    // car park may play again, while the first two effects are still running and still count.
    Hub().PlayEffectLot();
    EXPECT_EQ(PlayingLotEffects(), 1);
    Hub().PlayEffectGate(0);
    EXPECT_EQ(PlayingLotEffects(), 2) << "the gate has its own spacing";
    RunSeconds(0.3);
    Hub().PlayEffectLot();
    EXPECT_EQ(PlayingLotEffects(), 3);
}

TEST_F(ObjMgrTest, TheGateManagerWalksOnceThePackIsBoughtAndOnlyOnce) {
    const int before = Node::FindComponents<ManagerWay>().Count();
    Hub().UpdateManagerOut();
    EXPECT_FALSE(Hub().managerOutObj) << "neither bought nor stored";

    // The saved key stands for the bought pack. The update then makes the walker and stores
    // ManagerOut as 1.
    Do("put save hasNewPlayerGiftKey true");
    Hub().UpdateManagerOut();
    ASSERT_TRUE(Hub().managerOutObj);
    EXPECT_EQ(ISave::GetInt("ManagerOut"), 1);
    EXPECT_EQ(Hub().managerOutObj->LocalScale(), Vec3(1.7f));
    // The gate's lane is child 11 of the path node, behind children 0 to 10; a farm's manager uses
    // the child with the number of the farm.
    EXPECT_EQ(Hub().managerOutObj->Position(), Hub().managerPath->Child(11)->Child(0)->Position());
    Hub().UpdateManagerOut();
    EXPECT_EQ(Node::FindComponents<ManagerWay>().Count(), before + 1);
}

TEST_F(ObjMgrTest, AFarmsManagerPacesItsLaneOnceAndCarriesTheFarmsSpeedUp) {
    // The card list is shared by the whole game, so a copy is kept and put back at the end.
    const List<int> cards = IGame::managerId;
    IGame::managerId = {0};
    Hub().AddManagerFarm(1, 0);
    Hub().AddManagerFarm(1, 0);
    const Ref<ManagerWay> walker = Hub().GetManagerByFarmID(1);
    ASSERT_TRUE(walker);
    EXPECT_EQ(Node::FindComponents<ManagerWay>().Count(), 1) << "one a farm";
    EXPECT_EQ(walker->node->Position(), Hub().managerPath->Child(1)->Child(0)->Position());
    ASSERT_TRUE(walker->itemAddSpeed);
    EXPECT_EQ(walker->itemAddSpeed->farmId, 1);

    Hub().RemoveManagerFarm(1);
    // The walker goes with the frame, after which both the old reference and the lookup by farm
    // must come back empty.
    RunFrames();
    EXPECT_FALSE(walker);
    EXPECT_FALSE(Hub().GetManagerByFarmID(1));
    IGame::managerId = cards;
}

}  // namespace
}  // namespace fm
