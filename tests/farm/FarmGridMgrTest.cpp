/*
 * Tests how farm levels are loaded, raised, mended and saved, with the manager alone and no farm
 * built in a scene. Begin prepares the tables, the attributes and the world number, and OpenWorld
 * then loads the save and builds a FarmInfo for each table row. A level is kept in FarmInfo, its
 * derived values come from the table row of that level, and AttributeMgr and IGame hold copies
 * that must move with it. A save under test has to be written before OpenWorld, and changes reach
 * storage only through SaveData or OnCloseGame.
 */
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/save/SaveKey.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/AttributeMgr.h"
#include "support/EngineTest.h"
#include "support/RecordingDevice.h"

namespace fm {
namespace {

using Saved = List<FarmInfoSaveData>;

class FarmGridMgrTest : public EngineTest {
protected:
    // This covers only the engine the fixture starts with. A test that restarts the engine or
    // replaces a table has to call Begin again.
    FarmGridMgrTest() { Begin(); }

    /// What a new engine does before a world: the tables, the attributes and the present world.
    static void Begin() {
        GameDataManager::Instance().Init();
        AttributeMgr::Instance().Init();
        IGame::worldIdCur = 1;
        // The count is static, so it is cleared here or the level-ups of one test would show in
        // the next.
        IGame::vipLv = {};
    }

    /// What a world's farm controller does when the world has loaded.
    static FarmGridMgr& OpenWorld() {
        auto& farms = FarmGridMgr::Instance();
        // The save is read first, so that the levels in it are at hand when the farm infos are set
        // up.
        farms.LoadSaveData();
        farms.InitFarmGridInfos();
        farms.InitFarmInfos();
        return farms;
    }

    static FarmInfo& Farm(int id) { return *FarmGridMgr::Instance().GetFarmInfoByFarmId(id); }
    static int FarmRows() { return GameDataManager::Instance().GetAllFarmBaseConfigs().Count(); }
    // A save that is missing or cannot be read comes back as an empty list, so a check on its
    // count fails plainly.
    static Saved Stored() { return SaveFile::Load<Saved>(SaveKey::farmInfoSaveDataKey).value_or(Saved{}); }
    static double Attribute(int farmId, AttributeType kind) {
        return AttributeMgr::Instance().GetAttributeValue(
            AttributeMgr::GetCombineAttrId(BuildType::Farm, farmId, kind));
    }
};

TEST_F(FarmGridMgrTest, ANewGameStartsEveryFarmAtItsFirstLevelsAndSavesThem) {
    auto& farms = OpenWorld();
    ASSERT_EQ(farms.GetFarmInfos().Count(), FarmRows());
    EXPECT_TRUE(farms.isFristGame());
    for (int id = 0; id < FarmRows(); ++id) {
        const FarmInfo& farm = Farm(id);
        EXPECT_EQ(farm.farmId, id);
        // Addresses are compared, not values: the lookups by farm and by grid and the grid's own
        // link must all lead to one object, or a level raised through one would not show through
        // another.
        EXPECT_EQ(farms.GetFarmInfoByGridId(id).Get(), &farm);
        EXPECT_EQ(farms.GetGridInfoById(id)->farmInfo.Get(), &farm);
        // The five ordinary levels begin at 1, the first row of their tables. The three VIP levels
        // begin at 0, which means none bought.
        EXPECT_EQ((std::array{farm.priceLv, farm.tradeLv, farm.waiterLv, farm.farmerLv, farm.productSpeedLv,
                              farm.vipCustomerLv, farm.vipFarmerLv, farm.cropStrengthenLv}),
                  (std::array{1, 1, 1, 1, 1, 0, 0, 0}));
        EXPECT_FALSE(farm.isBuy);
        // Each derived value comes from its row.
        const auto price = farms.GetPriceLvUpConfig(id, 1);
        const auto grade = farms.GetPriceGradeConfig(id, price->grade);
        EXPECT_EQ(farm.modelName, grade->modelName);
        EXPECT_EQ(farm.priceMutiple, grade->mutiple);
        EXPECT_EQ(farm.outputCropId, price->outputCropId);
        EXPECT_EQ(farm.tradeTime, farms.GetTradeLevelConfig(id, 1)->tradeTime);
        EXPECT_EQ(farm.output, farms.GetFarmerLevelConfig(id, 1)->output);
        EXPECT_FALSE(farm.waiterIds.empty());
        EXPECT_EQ(Attribute(id, AttributeType::PriceLv), 1);
        EXPECT_EQ(Attribute(id, AttributeType::IsBuy), 0);
    }
    EXPECT_TRUE(farms.CheckIsCurWorldFarm(0));
    EXPECT_EQ(farms.GetWorldFarms().front(), 0);

    // Opening a world writes nothing, so the save exists only after SaveData below.
    EXPECT_FALSE(SaveFile::Exists(SaveKey::farmInfoSaveDataKey));
    farms.SaveData();
    const Saved stored = Stored();
    ASSERT_EQ(stored.Count(), FarmRows());
    EXPECT_EQ(stored.back().priceLv, 1);
    EXPECT_EQ(stored.back().vipCustomerLv, 0);
    EXPECT_FALSE(stored.back().isBuy);
}

TEST_F(FarmGridMgrTest, FarmsComeBackAfterARestart) {
    EngineOptions options = DefaultOptions();
    // Both engines get the same save directory, so the second one finds what the first has
    // written.
    options.saveDir = tempDir + "/save";
    Restart(options);
    Begin();
    auto& farms = OpenWorld();
    Farm(0).isBuy = true;
    // From level 1, 49 steps lead to level 50, where the price grade brings another model. The
    // restart must therefore restore a model that is not the first one.
    for (int i = 0; i < 49; ++i) farms.DoFarmPriceLvUp(0);
    farms.DoLvUpFarmTradeTime(0);
    farms.DoLvUpFarmer(0);
    farms.DoLvUpVipCustomer(1);
    // Copies are taken here because OnCloseGame clears the farms, after which Farm(0) has nothing
    // to refer to.
    const std::string model = Farm(0).modelName;
    const float tradeTime = Farm(0).tradeTime;
    // SaveData is not called in this test: closing the world has to write the farms before it
    // forgets them.
    farms.OnCloseGame();
    EXPECT_TRUE(farms.GetFarmInfos().empty()) << "a closed world forgets its farms";
    engine->Quit();

    Restart(options);
    Begin();
    OpenWorld();
    const FarmInfo& first = Farm(0);
    EXPECT_TRUE(first.isBuy);
    EXPECT_EQ(first.priceLv, 50);
    EXPECT_EQ(first.tradeLv, 2);
    EXPECT_EQ(first.farmerLv, 2);
    EXPECT_EQ(first.modelName, model);
    EXPECT_EQ(first.tradeTime, tradeTime);
    EXPECT_EQ(Farm(1).vipCustomerLv, 1);
    EXPECT_FALSE(Farm(1).isBuy);
    EXPECT_EQ(Attribute(0, AttributeType::PriceLv), 50);
    EXPECT_EQ(Attribute(0, AttributeType::IsBuy), 1);
    EXPECT_FALSE(FarmGridMgr::Instance().isFristGame());
}

TEST_F(FarmGridMgrTest, LookupsOutsideTheFarmsGiveNothing) {
    auto& farms = FarmGridMgr::Instance();
    Log::ResetErrorCount();
    EXPECT_FALSE(farms.GetFarmInfoByFarmId(0));
    EXPECT_EQ(Log::ErrorCount(), 1) << "before the world, there are no farms";

    OpenWorld();
    Log::ResetErrorCount();
    EXPECT_FALSE(farms.GetFarmInfoByFarmId(-1));
    EXPECT_EQ(Log::ErrorCount(), 0) << "a negative id stands for none";
    EXPECT_FALSE(farms.GetFarmInfoByFarmId(FarmRows()));
    EXPECT_FALSE(farms.GetGridInfoById(FarmRows()));
    EXPECT_EQ(Log::ErrorCount(), 2);
    // These three also give nothing but log no error, so the count stays at the two from the
    // lookups above.
    EXPECT_FALSE(farms.GetFarmInfoByGridId(FarmRows()));
    EXPECT_FALSE(farms.GetFarmGridById(0));
    EXPECT_FALSE(farms.GetFarmQueueInfoByGridId(0));
    EXPECT_EQ(Log::ErrorCount(), 2);

    auto lonely = farms.GetTargetWorldFarms(99);
    EXPECT_TRUE(lonely.empty());
    lonely.push_back(3);
    EXPECT_TRUE(farms.GetTargetWorldFarms(99).empty()) << "each call gives a list of its own";
    IGame::worldIdCur = 99;
    EXPECT_FALSE(farms.CheckIsCurWorldFarm(0));
    EXPECT_TRUE(farms.GetWorldFarms().empty());
}

TEST_F(FarmGridMgrTest, ASavedLevelWithoutARowBecomesTheNearestThatHasOne) {
    // Five of these levels have no row and one error is due for each: 9999, 64 and 77 lie above
    // the last row, 0 and -3 below the first. Entry 2 has only valid values and must come through
    // unchanged.
    Saved saved(3);
    saved[0].priceLv = 9999;
    saved[0].tradeLv = 0;
    saved[0].vipCustomerLv = 64;
    saved[1].farmerLv = 77;
    saved[1].waiterLv = -3;
    saved[2].isBuy = true;
    SaveFile::Save(SaveKey::farmInfoSaveDataKey, saved);

    Log::ResetErrorCount();
    auto& farms = OpenWorld();
    EXPECT_EQ(Log::ErrorCount(), 5);
    // Three entries were saved for more farms than that; the rest start at their first levels.
    ASSERT_EQ(farms.GetFarmInfos().Count(), FarmRows()) << "no farm is lost";
    const auto& prices = GameDataManager::Instance().GetAllFarmPriceLevelConfig();
    EXPECT_EQ(Farm(0).priceLv, prices.MaxLevel(0));
    EXPECT_EQ(Farm(0).tradeLv, 1);
    // The level found has a row and the next one has none, so it is the highest. This holds
    // without writing the table's length into the test.
    EXPECT_TRUE(farms.GetVipCustomerConfig(0, Farm(0).vipCustomerLv));
    EXPECT_FALSE(farms.GetVipCustomerConfig(0, Farm(0).vipCustomerLv + 1));
    EXPECT_GT(Farm(0).tradeTime, 0);
    EXPECT_EQ(Farm(1).waiterLv, 1);
    EXPECT_TRUE(farms.GetFarmerLevelConfig(1, Farm(1).farmerLv));
    EXPECT_FALSE(farms.GetFarmerLevelConfig(1, Farm(1).farmerLv + 1));
    EXPECT_TRUE(Farm(2).isBuy);
    EXPECT_FALSE(Farm(2).modelName.empty());
    EXPECT_FALSE(Farm(FarmRows() - 1).modelName.empty());

    farms.SaveData();
    EXPECT_EQ(Stored()[0].priceLv, prices.MaxLevel(0)) << "the mended level is what is saved next";
}

TEST_F(FarmGridMgrTest, AnUnreadableSaveStartsAfreshAndExtraEntriesAreKept) {
    // The save holds a valid string where a list is expected, so reading it as a list fails and
    // the farms start at level 1.
    SaveFile::Save(SaveKey::farmInfoSaveDataKey, std::string("not a list"));
    OpenWorld();
    EXPECT_EQ(Farm(0).priceLv, 1);
    FarmGridMgr::Instance().OnCloseGame();
    EXPECT_EQ(Stored().Count(), FarmRows());

    Saved longer = Stored();
    // This entry lies one past the last farm in the table. No FarmInfo stands for it, yet the next
    // save must write it back in its place.
    longer.push_back({.priceLv = 7, .isBuy = true});
    SaveFile::Save(SaveKey::farmInfoSaveDataKey, longer);
    OpenWorld();
    FarmGridMgr::Instance().SaveData();
    ASSERT_EQ(Stored().Count(), FarmRows() + 1);
    EXPECT_EQ(Stored().back().priceLv, 7);
}

TEST_F(FarmGridMgrTest, ADamagedEntryCostsOnlyWhatCannotBeRead) {
    // The text is stored directly, because a typed list could hold neither a word as a level nor a
    // string as an entry.
    ASSERT_TRUE(Storage::PutJson(StorageTable::SaveFile, SaveKey::farmInfoSaveDataKey,
                                 R"([{"priceLv": 30, "isBuy": true},
                                     {"priceLv": "many", "farmerLv": 3, "isBuy": true},
                                     "junk",
                                     {"priceLv": 4, "isBuy": true}])"));
    OpenWorld();
    EXPECT_EQ(Farm(0).priceLv, 30);
    EXPECT_TRUE(Farm(0).isBuy);
    // Of the entry with a bad field, only that field is lost.
    EXPECT_EQ(Farm(1).priceLv, 1);
    EXPECT_EQ(Farm(1).farmerLv, 3);
    EXPECT_TRUE(Farm(1).isBuy);
    // The unreadable entry becomes a default one and keeps its place. Were it dropped, the fourth
    // entry would move up and its level 4 would go to farm 2.
    EXPECT_FALSE(Farm(2).isBuy);
    EXPECT_EQ(Farm(3).priceLv, 4);
    EXPECT_TRUE(Farm(3).isBuy);
}

TEST_F(FarmGridMgrTest, ALevelUpRaisesOneLevelAndStopsAtTheLast) {
    auto& farms = OpenWorld();
    FarmInfo& farm = Farm(0);

    // The price grade changes at 25 without a new model, and at 50 with one.
    for (int lv = 2; lv < 25; ++lv) EXPECT_FALSE(farms.DoFarmPriceLvUp(0)) << lv;
    const std::string firstModel = farm.modelName;
    EXPECT_FALSE(farms.DoFarmPriceLvUp(0));
    EXPECT_EQ(farm.priceGrade, 2);
    EXPECT_EQ(farm.modelName, firstModel);
    while (farm.priceLv < 49) farms.DoFarmPriceLvUp(0);
    EXPECT_TRUE(farms.DoFarmPriceLvUp(0));
    EXPECT_NE(farm.modelName, firstModel);
    EXPECT_EQ(Attribute(0, AttributeType::PriceLv), 50);

    while (farm.tradeLv < GameConst::farmTradeMaxLv) farms.DoLvUpFarmTradeTime(0);
    const float fastest = farm.tradeTime;
    // One call past the last level must leave both the level and the time as they are.
    farms.DoLvUpFarmTradeTime(0);
    EXPECT_EQ(farm.tradeLv, GameConst::farmTradeMaxLv);
    EXPECT_EQ(farm.tradeTime, fastest);

    // A receptionist level that does not exist changes nothing.
    const List<int> waiters = farm.waiterIds;
    // In the table used here farm 0 has no second receptionist level, so the call finds no row and
    // the ids stay too.
    farms.DoLvUpWaiter(0);
    EXPECT_EQ(farm.waiterLv, 1);
    EXPECT_EQ(farm.waiterIds, waiters);
}

TEST_F(FarmGridMgrTest, TheTradeLevelChimesOnlyAtTheTopAndTheSpeedLevelAtEveryStep) {
    // The device is installed before the first level-up, so no chime can go unrecorded.
    const RecordingDevice& device = RecordingDevice::Install();
    const auto chimes = [&device] {
        return std::ranges::count_if(device.heard,
                                     [](const std::string& path) { return path.ends_with("ProgressFill"); });
    };
    auto& farms = OpenWorld();
    while (Farm(0).tradeLv < GameConst::farmTradeMaxLv - 1) farms.DoLvUpFarmTradeTime(0);
    // Frames run before each count, so a chime that was asked for has had time to reach the
    // device.
    RunFrames();
    EXPECT_EQ(chimes(), 0);
    farms.DoLvUpFarmTradeTime(0);
    // The first of these two calls reaches the top level and chimes; the second finds no higher
    // level and must stay silent.
    farms.DoLvUpFarmTradeTime(0);
    RunFrames();
    EXPECT_EQ(chimes(), 1) << "once, at the top and not past it";
    farms.DoLvUpProductSpeed(0);
    RunFrames();
    EXPECT_EQ(chimes(), 2);
}

TEST_F(FarmGridMgrTest, MoreReceptionistsOpenMoreLinesWhereTheFarmHasLines) {
    // This table gives farms 0 to 10 two receptionist levels, with one id at level 1 and three at
    // level 2. The ids stand in quotes because commas also separate the columns.
    WriteAsset("tables/waiterLevel.csv",
               "farms,level,costId,costNum,waiterIds,conditionId,conditionParm\n"
               "0-10,1,1,0,1,9,1\n"
               "0-10,2,1,100,\"1,2,3\",9,1\n");
    // Begin has already run in the constructor with the former table, so it runs again to read
    // this one.
    Begin();
    auto& farms = OpenWorld();
    // Farm 0 gets a line with customer 7 in it, as if it had been visited. Farm 1 gets none, which
    // is the difference under test.
    farms._farmGridQueueDic[0].queueDic[0] = {7};
    farms.DoLvUpWaiter(0);
    farms.DoLvUpWaiter(1);
    EXPECT_EQ(Farm(0).waiterLv, 2);
    EXPECT_EQ(Farm(0).waiterIds, (List<int>{1, 2, 3}));
    const auto& lines = farms._farmGridQueueDic[0].queueDic;
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.At(0), (List<int>{7}));
    EXPECT_TRUE(lines.At(1).empty());
    EXPECT_TRUE(lines.At(2).empty());
    EXPECT_EQ(Farm(1).waiterLv, 2);
    // Contains is used and not the index operator, which could itself create the entry.
    EXPECT_FALSE(farms._farmGridQueueDic.Contains(1)) << "a farm gets its lines with its first customer";
}

TEST_F(FarmGridMgrTest, VipLevelUpsAlsoRaiseTheGamesCountButNeverForAFarmThatIsNot) {
    auto& farms = OpenWorld();
    farms.DoLvUpVipCustomer(3);
    farms.DoLvUpVipFarmer(3);
    farms.DoLvUpCropStrengthen(3);
    EXPECT_EQ(Farm(3).vipCustomerLv, 1);
    EXPECT_EQ(Farm(3).vipFarmerLv, 1);
    EXPECT_EQ(Farm(3).cropStrengthenLv, 1);
    EXPECT_EQ(Farm(3).vipCustomerProportion, farms.GetVipCustomerConfig(3, 1)->addPurchasePower);
    EXPECT_EQ(Attribute(3, AttributeType::VipFarmerLv), 1);
    // The first index is the kind of level, 0 for customers, 1 for workers and 2 for soil; the
    // second is the farm.
    EXPECT_EQ(IGame::vipLv[0][3], 1);
    EXPECT_EQ(IGame::vipLv[1][3], 1);
    EXPECT_EQ(IGame::vipLv[2][3], 1);

    // At the highest level the farm stays, and the game's count still goes up.
    while (farms.GetVipCustomerConfig(3, Farm(3).vipCustomerLv + 1)) farms.DoLvUpVipCustomer(3);
    const int top = Farm(3).vipCustomerLv;
    const int counted = IGame::vipLv[0][3];
    farms.DoLvUpVipCustomer(3);
    EXPECT_EQ(Farm(3).vipCustomerLv, top);
    // The two counts may part here: the farm's level stops at its last row while the game's count
    // takes in every call.
    EXPECT_EQ(IGame::vipLv[0][3], counted + 1);

    Log::ResetErrorCount();
    for (const int farmId : {-1, FarmRows(), 32}) {
        farms.DoLvUpVipCustomer(farmId);
        farms.DoLvUpVipFarmer(farmId);
        farms.DoLvUpCropStrengthen(farmId);
    }
    EXPECT_EQ(TakeFaults(), 0);
    // Each id is used in three calls. The two ids past the end log one error per call, 2 × 3 = 6,
    // and -1 logs none.
    EXPECT_EQ(Log::ErrorCount(), 6) << "the two ids past the end are logged by the lookup";
}

TEST_F(FarmGridMgrTest, RebirthKeepsTheVipLevelsAndTheWorldCloseSavesTheRest) {
    auto& farms = OpenWorld();
    FarmInfo& farm = Farm(0);
    farm.isBuy = true;
    farms.DoFarmPriceLvUp(0);
    farms.DoLvUpFarmer(0);
    farms.DoLvUpVipFarmer(0);
    farms.OnRebirth();
    // The reference taken before the rebirth still reads the new values, so the farm is reset in
    // place and not replaced.
    EXPECT_EQ(farm.priceLv, 1);
    EXPECT_EQ(farm.farmerLv, 1);
    EXPECT_FALSE(farm.isBuy);
    EXPECT_EQ(farm.vipFarmerLv, 1);
    EXPECT_FALSE(SaveFile::Exists(SaveKey::farmInfoSaveDataKey)) << "rebirth itself saves nothing";

    farms.OnCloseGame();
    // The entry is copied, because the list that Stored returns is gone at the end of this
    // statement.
    const FarmInfoSaveData stored = Stored()[0];
    EXPECT_EQ(stored.priceLv, 1);
    EXPECT_EQ(stored.farmerLv, 1);
    EXPECT_FALSE(stored.isBuy);
    EXPECT_EQ(stored.vipFarmerLv, 1);
}

TEST_F(FarmGridMgrTest, TheSceneRegistriesRefuseWhatIsMissingOrTwice) {
    auto& farms = OpenWorld();
    Log::ResetErrorCount();
    EXPECT_FALSE(farms.GetWaiterLstByGridId(0));
    const Ref<Node> waiter = Node::Create("waiter");
    farms.AddToWaiterGoDic(0, nullptr);
    farms.AddToWaiterGoDic(0, waiter);
    farms.AddToWaiterGoDic(0, waiter);
    EXPECT_EQ(farms.GetWaiterLstByGridId(0)->Count(), 1);
    EXPECT_FALSE(farms.GetWaiterLstByGridId(1));
    // The four errors are the lookup before any waiter was added, the null waiter, the same waiter
    // added twice, and the lookup for grid 1.
    EXPECT_EQ(Log::ErrorCount(), 4);

    farms.AddToFarmGridDic(0, nullptr);
    EXPECT_EQ(farms.GetFarmTotalNum(), 0);
    // No farm is built, so there is no point to show the effect at, and the call must pass without
    // a fault.
    farms.PlayEffectEnterPoint(0);
    farms.OnCloseGame();
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace fm
