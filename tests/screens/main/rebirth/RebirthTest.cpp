/*
 * Buys worlds through the map's buy action, or raises the rebirth event directly, and checks what
 * a move to another world resets, keeps, stores and reports. A script seeds the save and the
 * preferences, "ready" boots the game or finishes a load, and the request follows. A purchase is
 * checked in two stages: right after it, when the old world is reset and stored but the new scene
 * is still loading, and again once that scene runs. Asking for the events also empties their
 * record, so tests ask once before the action they measure. Two parameterized suites build on the
 * same fixture for refused requests and for stored world numbers that do not exist.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/SaveKey.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

/// A first world well on: two farms, the first with VIP and strengthening levels, three gate channels raised, a
/// larger car park, boosted output and a stock running low.
constexpr const char* kPlayedWorld =
    R"(put save farmInfoSaveDataKey [{"priceLv":300,"tradeLv":20,"waiterLv":1,"farmerLv":3,"productSpeedLv":6,"vipCustomerLv":2,"vipFarmerLv":1,"cropStrengthenLv":3,"isBuy":true},{"priceLv":40,"tradeLv":2,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}]
put save gateInfoKey {"channelOpenMap":[true,true,true,false],"channelLevels":[5,5,1,1]}
put save parkingLotSaveDataKey {"parkLv":3,"parkRateLv":2}
put pref Game_OutputLv0 2
put pref Game_Stock0 3
put pref Game_ChannelNum 3)";

// Buy is public because the lambdas in the parameter table further down call it from outside the
// fixture.
class RebirthTest : public GameTest {
public:
    /// As the world map's buy button does.
    static void Buy(int worldId) { std::make_shared<RebirthUIPanel>()->OnBuyCityBtnClick(worldId); }

protected:
    // Grants the difference to the present balance, so the amount is negative when the balance has
    // to fall. From 600 coins to 1000 it grants 400.
    void SetCoins(double coins) { Do("grant coins " + std::to_string(coins - State("coins"))); }

    /// How often an analytics or attribution event of that name was sent since last asked.
    int Sent(const std::string& name) {
        const Json reply = Do("events");
        int count = 0;
        for (const Json& event : *reply.Find("events")->As<Json::Items>()) {
            if (*event.Find("name")->As<std::string>() == name) ++count;
        }
        return count;
    }

    // The fallback 0 is no playable world, so it tells a save without a world from one that holds
    // world 1.
    static int StoredWorld() { return SaveFile::Load(SaveKey::worldLevelKey, 0); }
};

TEST_F(RebirthTest, BuyingTheNextWorldResetsThisOneAndKeepsWhatLasts) {
    Do(std::string(kPlayedWorld) + "\nready\ngrant gems 5");
    // Exactly the price: together with the test that is one coin short, this fixes the limit at
    // "at least the price".
    SetCoins(Data::NextWorldPrice());
    const double gems = State("gems");
    Do("events");
    // A tutorial step points into the world that is going.
    UIGuide::isGuide = true;

    Buy(2);
    EXPECT_FALSE(UIGuide::isGuide);
    // The driver reports no balances while a world loads.
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), GameConst::defaultCoinNum);
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Gem), gems);
    EXPECT_FALSE(FarmGridMgr::Instance().GetFarmInfoByFarmId(0)->isBuy);
    EXPECT_EQ(StoredWorld(), 2);
    EXPECT_EQ(Preferences::GetInt("Game_WorldLevel"), 2);
    EXPECT_EQ(Preferences::GetInt("Game_OutputLv0"), 0);
    EXPECT_EQ(Preferences::GetInt("Game_Stock0"), 20);
    EXPECT_EQ(Preferences::GetInt("Game_ChannelNum"), 1);
    EXPECT_TRUE(Data::openList.IsEmpty());
    EXPECT_TRUE(GameManager::Instance().isLoadingScene());
    // Stored with the new world, in case the game ends before this one closes.
    Do(R"(expect save gateInfoKey == {"channelOpenMap":[true,false,false,false],"channelLevels":[1,1,1,1]}
expect save parkingLotSaveDataKey == {"parkLv":1,"parkRateLv":1})");
    {
        // The pointer farms looks into stored, so both live in the same block and the reply
        // outlasts its use.
        const Json stored = Do("get save farmInfoSaveDataKey");
        const auto* farms = stored.Find("value")->As<Json::Items>();
        ASSERT_TRUE(farms && farms->size() >= 2);
        EXPECT_EQ((*farms)[0].Find("priceLv")->ToString(), "1");
        EXPECT_EQ((*farms)[0].Find("vipCustomerLv")->ToString(), "2");
        EXPECT_EQ((*farms)[1].Find("isBuy")->ToString(), "false");
    }
    {
        const Json reply = Do("events");
        const std::string events = reply.ToString();
        // The report describes the world being left: its second farm, index 1 at price level 40,
        // although that farm has already been reset by now. Only birth_lev names the new world.
        EXPECT_NE(events.find(R"("farm_last_index":"1")"), std::string::npos) << events;
        EXPECT_NE(events.find(R"("farm_last_lev":"40")"), std::string::npos) << events;
        EXPECT_NE(events.find(R"("birth_lev":"2")"), std::string::npos) << events;
    }

    // Finishes the load that the purchase began. From here on the checks read the new world as it
    // came up, not the values written on the way out.
    Do("ready");
    EXPECT_EQ(Scenes::CurrentName(), "mainScene2");
    EXPECT_EQ(State("world"), 2);
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), 2);
    EXPECT_EQ(RebirthMgr::Instance().GetIncomeCoefficient(), 4);
    EXPECT_EQ(State("coins"), GameConst::defaultCoinNum);
    EXPECT_EQ(State("gems"), gems);

    // Every world gives its first farm.
    const Ref<FarmInfo> first = FarmGridMgr::Instance().GetFarmInfoByFarmId(0);
    // Farm 0 is now the first farm of world 2. Its ordinary levels start at 1, while the VIP and
    // strengthening levels 2, 1 and 3 come over from the first farm of world 1.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->priceLv, 1);
    EXPECT_EQ(first->tradeLv, 1);
    EXPECT_EQ(first->waiterLv, 1);
    EXPECT_EQ(first->farmerLv, 1);
    EXPECT_EQ(first->productSpeedLv, 1);
    EXPECT_EQ(first->vipCustomerLv, 2);
    EXPECT_EQ(first->vipFarmerLv, 1);
    EXPECT_EQ(first->cropStrengthenLv, 3);
    EXPECT_FALSE(FarmGridMgr::Instance().GetFarmInfoByFarmId(1)->isBuy);

    const GateInfo& gate = GateMgr::Instance().GetGateInfo();
    for (int channel = 0; channel < gate.channelOpenMap.Count(); ++channel) {
        EXPECT_EQ(gate.channelOpenMap[channel], channel == GameConst::defaultchannelId) << channel;
        EXPECT_EQ(gate.channelLevels[channel], GameConst::defaultChannelLevel) << channel;
    }
    const Ref<ParkingLotInfo> park = ParkingLotMgr::Instance().GetParkingLotInfo();
    ASSERT_TRUE(park);
    EXPECT_EQ(park->parkLv, 1);
    EXPECT_EQ(park->parkRateLv, 1);
    EXPECT_EQ(Sent("b7pqzr"), 0) << "the token goes once, with the purchase";
}

TEST_F(RebirthTest, TheReportAndTheTokenGoOnceAlsoWithNoFarmOpen) {
    Do("ready");
    SetCoins(Data::NextWorldPrice());
    Do("events");
    // With no open farm there is no last farm to describe; the report must still go out, with 0
    // for both its index and its level.
    Data::ClearOpen();
    Buy(2);
    const std::string events = Do("events").ToString();
    // Counts inside one saved reply, since a second request for the events would find the record
    // empty. Each search starts one character past the last hit, so it moves on until nothing is
    // found.
    const auto count = [&](const std::string& what) {
        int found = 0;
        for (auto at = events.find(what); at != std::string::npos; at = events.find(what, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count(R"("name":"rebirth_new")"), 1) << events;
    EXPECT_EQ(count(R"("name":"b7pqzr")"), 1) << events;
    EXPECT_EQ(count(R"("farm_last_lev":"0")"), 1) << events;
    EXPECT_EQ(count(R"("farm_last_index":"0")"), 1) << events;
}

TEST_F(RebirthTest, OneCoinShortChangesNothing) {
    Do(std::string(kPlayedWorld) + "\nready");
    SetCoins(Data::NextWorldPrice() - 1);
    const double coins = State("coins");
    const int openFarms = Data::openList.Count();
    Do("events");

    Buy(2);
    EXPECT_EQ(State("coins"), coins);
    EXPECT_EQ(Sent("rebirth_new") + Sent("b7pqzr"), 0);
    EXPECT_EQ(StoredWorld(), 0) << "nothing has stored the world yet";
    EXPECT_EQ(IGame::worldIdCur, 1);
    EXPECT_EQ(Preferences::GetInt("Game_OutputLv0"), 2);
    EXPECT_EQ(Preferences::GetInt("Game_Stock0"), 3);
    EXPECT_EQ(Preferences::GetInt("Game_ChannelNum"), 3);
    EXPECT_EQ(Data::openList.Count(), openFarms);
    EXPECT_FALSE(GameManager::Instance().isLoadingScene());
}

TEST_F(RebirthTest, APressThatFallsShortOffersTheMissingCoinsOrAHint) {
    Do(std::string(kPlayedWorld) + "\nready");
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    ASSERT_TRUE(main && main->uiGotoGem);
    const auto coinPageShown = [&] { return main->IsShown(main->uiGotoGem->node); };

    // Too early in the first world for the coin page to sell anything: the press is answered all the same.
    Buy(2);
    Do("wait 0.5");
    EXPECT_FALSE(coinPageShown());
    // ErrorOf gives the message of a command that failed, so an empty string means the hint is on
    // screen. The last check of this test turns this round: a message means that the hint is
    // absent.
    EXPECT_EQ(ErrorOf("expect text Save up a few more coins"), "");

    // Gives the first hint time to go, or the check at the end could find it still showing.
    Do("wait 5");
    // At price level 300 the press brought the hint. Raising the farm to 600 is the one change
    // before the second press, and it makes the coin page come up instead.
    FarmGridMgr::Instance().GetFarmInfoByFarmId(0)->priceLv = 600;
    Buy(2);
    Do("wait 0.5");
    EXPECT_TRUE(coinPageShown());
    EXPECT_NE(ErrorOf("expect text Save up a few more coins"), "") << "the coin page answers in its place";
}

TEST_F(RebirthTest, TheWorldIsKnownFromTheBootToTheQuit) {
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), 0);
    Do("ready");
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), 1);
    Do("quit");
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), 0);
    EXPECT_EQ(StoredWorld(), 1);
    // The count runs on from the start of the game, so the one expected error is measured against
    // it. A lookup of level 0 gives null and logs.
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(RebirthMgr::Instance().GetRebirthConfigByLv(0));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

/// A request for a world that the road must refuse, and the world in which it is made.
struct Refused {
    // Also serves as the test's name once its spaces are removed, so it must be unique and consist
    // of letters, digits and spaces.
    const char* what;
    const char* script;
    std::function<void()> request;
    // Expected right after the request and again after "ready", so a change that shows only when a
    // load finishes is caught too.
    int world;
    // The whole balance expected at the end, not the amount granted.
    double coins;
    // Whether the refusal must log an error. A false value demands that none is logged.
    bool logged;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter; without it a failure
// would print the bytes of the struct.
void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.what;
}

// The fixture already descends from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class RefusedRebirthTest : public RebirthTest, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedRebirthTest, ChangesNothing) {
    const Refused& row = GetParam();
    Do(row.script);
    // Taken before the request because the first row makes its request in the middle of a load.
    // The request must neither start a load nor end one.
    const bool loading = GameManager::Instance().isLoadingScene();
    const int errors = Log::ErrorCount();
    Do("events");
    row.request();
    EXPECT_EQ(Log::ErrorCount() > errors, row.logged);
    EXPECT_EQ(GameManager::Instance().isLoadingScene(), loading);
    EXPECT_EQ(IGame::worldIdCur, row.world);
    // Completes the load in the row that is still loading, so that the world and the balance can
    // be read in the same way for all rows.
    Do("ready");
    EXPECT_EQ(State("world"), row.world);
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), row.world);
    EXPECT_EQ(State("coins"), row.coins);
    EXPECT_EQ(Sent("rebirth_new"), 0);
}

// Far above the 200M that the second world costs, so a lack of coins is not what turns a request
// down. The sums with the starting coins stay below 2^53 and compare exactly as doubles.
constexpr double kRich = 1e15;

// The first row stores its coins before the game is up, so they take the place of the starting
// balance and the row expects kRich alone. The others grant 1e15 on top of the starting coins and
// expect the sum. The last row raises the event itself and so goes round the panel's buy action.
INSTANTIATE_TEST_SUITE_P(
    Rebirth, RefusedRebirthTest,
    testing::Values(
        // The map cannot be reached during a load, and a tap that gets there all the same does nothing.
        Refused{"a tap while loading", "put pref Game_NewSave_Coin \"1e15\"\nwait 0.5", [] { RebirthTest::Buy(2); }, 1,
                kRich, false},
        Refused{"a world after the next", "ready\ngrant coins 1e15", [] { RebirthTest::Buy(3); }, 1,
                kRich + GameConst::defaultCoinNum, true},
        Refused{"the world this is", "put save worldLevelKey 2\nput pref Game_WorldLevel 2\nready\ngrant coins 1e15",
                [] { RebirthTest::Buy(2); }, 2, kRich + GameConst::defaultCoinNum, true},
        Refused{"a world past the last",
                "put save worldLevelKey 9\nput pref Game_WorldLevel 9\nready\ngrant coins 1e15",
                [] { RebirthTest::Buy(10); }, 9, kRich + GameConst::defaultCoinNum, true},
        Refused{"a request for a world without a record", "ready\ngrant coins 1e15",
                [] { RebirthUIEvent::onRebirth.Raise(12); }, 1, kRich + GameConst::defaultCoinNum, true}),
    [](const testing::TestParamInfo<Refused>& info) {
        // GoogleTest takes no spaces in a parameter's name: "a tap while loading" becomes
        // "atapwhileloading".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

/// Each copy of the world level holds a world that is not there; both give way to the nearest that is.
class StoredWorldTest : public RebirthTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StoredWorldTest, GivesWayToTheNearestThatExists) {
    const auto [stored, loaded] = GetParam();
    // The save file and the preferences get the same bad number, so neither copy can put the other
    // right.
    Do("put save worldLevelKey " + std::to_string(stored) + "\nput pref Game_WorldLevel " + std::to_string(stored) +
       "\nready");
    EXPECT_EQ(Scenes::CurrentName(), "mainScene" + std::to_string(loaded));
    EXPECT_EQ(RebirthMgr::Instance().GetCurWorldLv(), loaded);
    EXPECT_EQ(State("world"), loaded);
    EXPECT_GE(State("errors"), 2) << "each copy is logged";
}

// One number above the range and one below it: 12 comes down to world 9 and 0 goes up to world 1.
INSTANTIATE_TEST_SUITE_P(Rebirth, StoredWorldTest, testing::Values(std::pair{12, 9}, std::pair{0, 1}));

}  // namespace
}  // namespace fm
