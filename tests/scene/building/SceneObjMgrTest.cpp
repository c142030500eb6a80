/*
 * Takes farms through their building sites: bought on a row of the build page, finished on the
 * first frame, then completed by a tap or a call that opens the farm for trade. SceneObjMgr holds
 * the sites, a pair of stored keys per farm brings them back after a restart, and Data::openList
 * gains the farm at the end. Tests that store sites put the keys before "ready", since the start
 * loads them. The remaining tests cover what else the manager does, namely the upgrade tip and the
 * speed buttons, and lastly whether a farm opened this way really sells.
 */
#include <string>

#include "engine/core/Screen.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointers.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/GameEvent.h"
#include "foundation/save/ISave.h"
#include "scene/building/ItemBuild.h"
#include "scene/building/ItemBuildInfo.h"
#include "scene/building/ItemBuildUI.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/hub/ObjMgr.h"
#include "scene/hub/UnlockObj.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Farm ids count from 0, and farm 0 is open from the start, so this is the first one that can be
// bought.
constexpr int kNextFarm = 1;

class SceneObjMgrTest : public GameTest {
protected:
    static SceneObjMgr& Sites() { return SceneObjMgr::Instance(); }

    /// The build page's row of a farm, as the management window makes it.
    static Ref<ItemBuildInfo> Row(int farmId) {
        const Ref<ItemBuildInfo> row = Node::Create("row")->Add<ItemBuildInfo>();
        row->farmId = farmId;
        return row;
    }

    static int BuildingKey(int farmId) { return ISave::GetInt("Game_FarmBuilding_" + std::to_string(farmId)); }
    static float TimeKey(int farmId) { return ISave::GetFloat("Game_FarmBuildingTime_" + std::to_string(farmId)); }

    // Adds the price to whatever is already there, so a purchase brings the balance back to where
    // it was before this call.
    void AffordFarm(int farmId) { Do("grant coins " + std::to_string(Data::GetFarmPrice(farmId))); }

    /// The analytics and attribution events since last asked, as text.
    std::string EventNames() { return Do("events").ToString(); }

    /// What the store holds for the farm, as the save file has it.
    Json StoredFarm(int farmId) {
        const Json reply = Do("get save farmInfoSaveDataKey");
        const auto* farms = reply.Find("value")->As<Json::Items>();
        return farms && static_cast<int>(farms->size()) > farmId ? (*farms)[farmId] : Json{};
    }
};

// Buys the farm twice over. The first tap takes exactly the price, places the site and hides the
// sign; the second finds the site there and changes nothing.
TEST_F(SceneObjMgrTest, BuyingAFarmPaysOnceAndLeavesAFinishedSiteInPlaceOfItsSign) {
    Do("ready");
    const Ref<UnlockObj> sign = ObjMgr::Instance().unlockObjList.front();
    ASSERT_TRUE(sign->node->IsActive());
    const double coins = State("coins");
    AffordFarm(kNextFarm);
    const Ref<ItemBuildInfo> row = Row(kNextFarm);

    row->BtnBuy();
    EXPECT_EQ(State("coins"), coins);
    EXPECT_TRUE(Sites().isBuilding(kNextFarm));
    EXPECT_FALSE(Sites().isOver(kNextFarm)) << "before its first frame";
    EXPECT_EQ(BuildingKey(kNextFarm), 1);
    EXPECT_EQ(TimeKey(kNextFarm), 1);
    EXPECT_FALSE(sign->node->IsActive());
    // The coins are stored with the site, so that a crash cannot give back what the site cost.
    EXPECT_NE(Do("get pref Game_NewSave_Coin").ToString().find(std::to_string(static_cast<int>(coins))),
              std::string::npos);

    // Pays in the price once more, because a second tap without the money would be refused for
    // that reason and prove nothing about the site.
    Do("grant coins " + std::to_string(Data::GetFarmPrice(kNextFarm)));
    row->BtnBuy();
    EXPECT_EQ(State("coins"), coins + Data::GetFarmPrice(kNextFarm)) << "a second tap pays nothing more";
    EXPECT_EQ(Sites().farmId.Count(), 1);
    EXPECT_NE(EventNames().find("farm_build_new"), std::string::npos);

    RunFrames();
    EXPECT_TRUE(Sites().isOver(kNextFarm)) << "a site is done on its first frame";
    // The search covers inactive nodes too, so the wasteland has to be gone and not just hidden.
    EXPECT_EQ(Node::FindEvenInactive("MainMap_1_1/build_3/wastelandNode"), nullptr);
    const Ref<ItemBuildUI> label = Sites().buildObjs.front()->itemBuildUI;
    EXPECT_TRUE(label->complete->IsActive());
    EXPECT_FALSE(label->progressBg->IsActive());
}

TEST_F(SceneObjMgrTest, AFarmThatCostsMoreThanTheCoinsGetsNoSite) {
    Do("ready");
    // A negative grant takes away all the coins there are, which leaves the balance at 0.
    Do("grant coins " + std::to_string(-State("coins")));
    Row(kNextFarm)->BtnBuy();
    EXPECT_FALSE(Sites().isBuilding(kNextFarm));
    EXPECT_EQ(BuildingKey(kNextFarm), 0);
}

TEST_F(SceneObjMgrTest, CompletingASiteOpensTheFarmStoresItAndReportsIt) {
    Do("ready");
    AffordFarm(kNextFarm);
    Row(kNextFarm)->BtnBuy();
    RunFrames();
    // Drops the events of the purchase, so that those found below come from the completion.
    EventNames();
    const Ref<ItemBuild> site = Sites().buildObjs.front();

    // Completing opens the farm, destroys the site, clears both keys and moves the sign on to the
    // farm after it, here from farm 1 to farm 2.
    Sites().Complete(kNextFarm);
    EXPECT_TRUE(Data::openList.Contains(kNextFarm));
    EXPECT_FALSE(Sites().isBuilding(kNextFarm));
    // The Ref does not keep the site alive; it reads as empty once the object is destroyed.
    EXPECT_FALSE(site);
    EXPECT_EQ(BuildingKey(kNextFarm), 0);
    EXPECT_EQ(TimeKey(kNextFarm), 0);
    // The first world's second farm has an attribution token of its own.
    const std::string events = EventNames();
    EXPECT_NE(events.find("farm_open_new"), std::string::npos);
    EXPECT_NE(events.find("n4dbsy"), std::string::npos);
    // Stored in the same frame, not at the next save point.
    RunFrames();
    const Json stored = StoredFarm(kNextFarm);
    const Json* bought = stored.Find("isBuy");
    ASSERT_TRUE(bought && bought->As<bool>());
    EXPECT_TRUE(*bought->As<bool>());
    EXPECT_EQ(ObjMgr::Instance().unlockObjList.front()->node->Position(), ObjMgr::unlockPos[kNextFarm + 1]);

    Sites().Complete(kNextFarm);
    EXPECT_EQ(EventNames().find("farm_open_new"), std::string::npos) << "a farm without a site opens once";
}

// Loads the sites three times under worse and worse conditions. The 95.5 s still stored for farm 1
// do not delay it, as a loaded site is finished on its first frame. Keys of farms that cannot have
// a site here are set back to 0, so they do not turn up again at the next load.
TEST_F(SceneObjMgrTest, StoredSitesComeBackFinishedAndBrokenOnesAreLeftOut) {
    // Farm 1 was being built, with time to go; the first farm never has a site; farm 7 is of another world.
    Do("put pref Game_FarmBuilding_1 1\nput pref Game_FarmBuildingTime_1 95.5\n"
       "put pref Game_FarmBuilding_0 1\nput pref Game_FarmBuilding_7 1\nready");
    ASSERT_EQ(Sites().farmId, List<int>{kNextFarm});
    RunFrames();
    EXPECT_TRUE(Sites().isOver(kNextFarm));
    EXPECT_EQ(BuildingKey(0), 0);
    EXPECT_EQ(BuildingKey(7), 0);
    TakeFaults();

    // A world that went without taking its sites away leaves them to be made again, not lost with their farm.
    Sites().buildObjs.front()->node->DestroyNow();
    Sites().Load();
    ASSERT_EQ(Sites().buildObjs.Count(), 1);
    EXPECT_TRUE(Sites().buildObjs.front());

    // A stored site whose model is missing is not made; the others stand.
    const Template model = Sites().itemObj[1];
    // Farm 0 has no site, so the models are shifted by one: entry 1 belongs to farm 2, and farm 1
    // uses entry 0 and is not affected.
    Sites().itemObj[1] = {};
    ISave::SetInt("Game_FarmBuilding_2", 1);
    Sites().Load();
    EXPECT_FALSE(Sites().isBuilding(2));
    EXPECT_TRUE(Sites().isBuilding(kNextFarm));
    Sites().itemObj[1] = model;
}

// A drag and a tap both begin with a touch on the site, so the manager has to tell them apart by
// the movement. The camera is sent back after the drag, because the view has moved and the tap
// needs the site in sight.
TEST_F(SceneObjMgrTest, TappingTheFinishedSiteOpensTheFarmButDraggingOverItDoesNot) {
    Do("put pref Game_FarmBuilding_1 1\nready");
    Sites().CameraToFarm(kNextFarm);
    Do("wait 2");
    const std::string start = "270,480";
    Do("drag " + start + " 270,700");
    EXPECT_TRUE(Sites().isBuilding(kNextFarm)) << "a drag moves the view";
    Sites().CameraToFarm(kNextFarm);
    Do("wait 2\ntap site1\nwait 0.5");
    EXPECT_FALSE(Sites().isBuilding(kNextFarm));
    // The farm open from the start and the one just tapped.
    EXPECT_EQ(Data::openList.Count(), 2);
}

TEST_F(SceneObjMgrTest, ANewWorldTakesEverySiteAway) {
    Do("put pref Game_FarmBuilding_1 1\nput pref Game_FarmBuilding_2 1\nready");
    ASSERT_EQ(Sites().buildObjs.Count(), 2);
    const Ref<ItemBuild> first = Sites().buildObjs[0];
    const Ref<ItemBuildUI> label = first->itemBuildUI;

    // Removing a site has to clear both of its keys as well, or the new world would load the old
    // world's sites at its next start.
    Sites().ChangeLand();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_FALSE(label);
    EXPECT_TRUE(Sites().farmId.empty());
    for (const int id : {1, 2}) {
        EXPECT_EQ(BuildingKey(id), 0);
        EXPECT_EQ(TimeKey(id), 0);
    }
}

// Without coins no farm can be upgraded, and both choices give -1. With plenty of them farm 0 is
// the only open one, so even the random choice has to be 0.
TEST_F(SceneObjMgrTest, TheUpgradeTipPointsAtAnAffordableFarmAndStaysPutOverOneWithoutWorkers) {
    Do("ready");
    SceneObjMgr& sites = Sites();
    Do("grant coins " + std::to_string(-State("coins")));
    EXPECT_EQ(sites.PriorityRandom(), -1);
    EXPECT_EQ(sites.PriorityHighest(), -1);
    Do("grant coins 1e12");
    EXPECT_EQ(sites.PriorityHighest(), 0);
    EXPECT_EQ(sites.PriorityRandom(), 0);

    // Shown over the first farm's workers.
    sites.ShowUpgradeTipImmidiately();
    RunFrames();
    ASSERT_TRUE(sites.farmGuideVfx->IsActive());
    const Vec3 over = sites.farmGuideVfx->Position();
    EXPECT_GT(over.y, 0.3f);

    // A farm with nobody to stand over leaves the marker where it was.
    Data::openList.Clear();
    // Makes farm 3 the only open farm without buying it, so it has no workers whose place the
    // marker could take.
    Data::openList[3] = FarmGridMgr::Instance().GetFarmInfoByFarmId(3);
    sites.idList.clear();
    sites.farmGuideVfx->SetActive(false);
    // Together with the cleared list and the hidden marker, this makes the tip due on the next
    // frame, so the test does not wait out the pause between tips.
    sites.guideTm = 0;
    RunFrames();
    EXPECT_TRUE(sites.farmGuideVfx->IsActive());
    EXPECT_EQ(sites.farmGuideVfx->Position(), over);
    TakeFaults();
}

// A hold of 1.2 s gives the press and three repeats, which makes 4, and nothing is reported yet.
// The second hold brings the count to 10, at which the event is sent and the counter starts again
// from 0.
TEST_F(SceneObjMgrTest, HoldingAFarmsSpeedButtonRepeatsThePressAndEveryTenthIsReported) {
    Do("ready\nwait 1");
    EventNames();
    Do("hold speedButton 1.2");
    // The press, and one each 0.3 s of holding.
    EXPECT_EQ(Sites().clickNumber, 4);
    EXPECT_FALSE(Sites().tempAddSpeed) << "let go";
    EXPECT_TRUE(Node::Find("speedButton/hint"));
    EXPECT_EQ(EventNames().find("FarmAddSpeed"), std::string::npos);
    Do("hold speedButton 1.9");
    EXPECT_EQ(Sites().clickNumber, 0) << "six more make ten";
    EXPECT_NE(EventNames().find("FarmAddSpeed"), std::string::npos);
}

TEST_F(SceneObjMgrTest, APageOverASpeedButtonTakesTheTapItself) {
    Do("ready\nwait 1");
    // Found while the button is still uncovered, because the same spot has to be pressed again
    // once a page lies over it.
    const std::optional<Vec2> point = Pointers::FindTouchPoint(*Node::Find("speedButton"));
    ASSERT_TRUE(point);
    // The script counts y from the top of the screen and the pointer from the bottom, so the
    // height is turned round.
    const std::string at = fmt::format("{},{}", point->x, Screen::Height() - point->y);
    Do("tap btnAd\nwait 1");
    // At 0.7 s the hold is long enough for repeats as well, so neither the press nor a repeat may
    // get through the page.
    Do("hold " + at + " 0.7");
    EXPECT_EQ(Sites().clickNumber, 0);
    // A hold of 0.1 s ends before the first repeat at 0.3 s, so the count is exactly 1.
    Do("tap btnClose\nwait 1\nhold " + at + " 0.1");
    EXPECT_EQ(Sites().clickNumber, 1) << "uncovered, it takes the press";
}

struct BuiltFarm {
    int world;
    /// Those before it are bought.
    int farmId;
};

// Takes over the helpers of the site tests and adds the farm to test as a parameter.
class BuiltFarmSells : public SceneObjMgrTest, public testing::WithParamInterface<BuiltFarm> {};

// The first world's second farm is a pen of hens; the last world's ninth lies on an island reached by teleport.
INSTANTIATE_TEST_SUITE_P(PenAndIsland, BuiltFarmSells, testing::Values(BuiltFarm{1, 1}, BuiltFarm{9, 8}),
                         [](const testing::TestParamInfo<BuiltFarm>& info) {
                             // Gives World1Farm1 and World9Farm8. Test names should hold only
                             // letters and digits, and the farm number is the id counted from 0,
                             // so 8 is the ninth.
                             return "World" + std::to_string(info.param.world) + "Farm" +
                                    std::to_string(info.param.farmId);
                         });

TEST_P(BuiltFarmSells, OnceItsSiteIsTappedAndTheDriverCountsItsSales) {
    const auto [world, farmId] = GetParam();
    std::string farms = "[";
    // Lists the farms before this one as bought: for farm 1 that is one entry, for farm 8 eight,
    // ids 0 to 7. The farm itself is left out, so that only the tap on its site can open it.
    for (int id = 0; id < farmId; ++id) farms += std::string(id ? "," : "") + R"({"isBuy":true})";
    const std::string site = "Game_FarmBuilding_" + std::to_string(farmId);
    // The world level is put under both a preference and a save key, so that the two agree when
    // the game starts.
    Do("put pref Game_WorldLevel " + std::to_string(world) + "\nput save worldLevelKey " + std::to_string(world) +
       "\nput save farmInfoSaveDataKey " + farms + "]\nput pref " + site + " 1\nready");
    int farmSales = 0;
    // The second argument of the event is the farm that sold, and sales of the other farms are
    // skipped. The subscription is owned by the whole run but writes to a local variable, so it
    // has to be cancelled before the test returns.
    const Subscription counting = GameEvent::onTradeComplete.Add(Owner::WholeRun(), [&farmSales, farmId](int, int at) {
        if (at == farmId) ++farmSales;
    });
    Sites().CameraToFarm(farmId);
    Do("wait 2\ntap site" + std::to_string(farmId) + "\nwait 0.5");
    ASSERT_TRUE(Data::openList.Contains(farmId));
    // Read after the farm has opened, so the difference leaves out what the other farms sold
    // before.
    const double salesBefore = State("sales");

    RunSeconds(240);
    counting.Cancel();
    EXPECT_GT(farmSales, 0);
    // The driver's total takes in the sales of all farms, so it may be higher than this farm's
    // count but not lower.
    EXPECT_GE(State("sales") - salesBefore, farmSales);
    EXPECT_EQ(State("faults"), 0);
}

}  // namespace
}  // namespace fm
