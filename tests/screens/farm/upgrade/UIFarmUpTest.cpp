/*
 * Covers the farm window opened by tapping a farm: buying price, output and troop levels, gem
 * gifts, card bonuses, the manager bubble, and closing and reopening. Tests prepare farm 0 by
 * writing its fields or the IGame tables directly, then either tap a button or call its handler.
 * Direct writes are not seen by the window until it is updated, so those that check labels
 * afterwards call an update first. Results are read from the records, the save and the labels on
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/RectTransform.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "farm/farms/FarmInfoSaveData.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class UIFarmUpTest : public GameTest {
protected:
    // The window is taken from the main menu panel only after the tap, so every test starts with
    // farm 0's window open.
    UIFarmUpTest() {
        Do("ready\ntap xiaoMaiTian/ClickBox");
        window = UIMainMenuPanel::Current()->uiFarmUp;
    }

    static FarmInfo& Farm() { return *FarmGridMgr::Instance().GetFarmInfoByFarmId(0); }

    Ref<UIFarmUp> window;
};

TEST_F(UIFarmUpTest, APriceLevelIsBoughtWithCoinsAndNeverWithoutThem) {
    ASSERT_TRUE(window->IsShown());
    const double coins = Coins();
    Do("tap btnPrice");
    EXPECT_EQ(Farm().priceLv, 2);
    EXPECT_LT(Coins(), coins);
    EXPECT_EQ(ErrorOf("expect label level == 2"), "") << "the new level shows";

    // Takes far more than the player has left, so the second press meets an empty purse and must
    // leave the level at 2.
    Do("grant coins -1000000000");
    Do("tap btnPrice");
    EXPECT_EQ(Farm().priceLv, 2);
}

TEST_F(UIFarmUpTest, AGradeOfALaterWorldSellsItsFirstLevelAndNoMore) {
    // Farm 0's grade 8 begins at level 500 and belongs to world 2.
    Do("grant coins 1000000000");
    // Level and grade have to be set as a matching pair: 499 is the last level of grade 7. One
    // purchase then has to raise both, to 500 and 8.
    Farm().priceLv = 499;
    Farm().priceGrade = 7;
    window->UpdateItems();
    EXPECT_NE(ErrorOf("expect visible lvMax"), "");
    window->BtnPrice();
    ASSERT_EQ(Farm().priceLv, 500);
    EXPECT_EQ(Farm().priceGrade, 8);
    EXPECT_EQ(ErrorOf("expect visible lvMax"), "");

    const double coins = Coins();
    // The next press is refused because of the world and not for lack of coins, so the level and
    // the balance must both stay.
    window->BtnPrice();
    EXPECT_EQ(Farm().priceLv, 500);
    EXPECT_EQ(Coins(), coins) << "the toast charges nothing";
}

TEST_F(UIFarmUpTest, EnteringAGradeReportsTheFarmsLevelsInTheirOrderAndItsAttributionStep) {
    Do("grant coins 1000000");
    // Level 49 ends grade 2, so a single purchase reaches level 50 and enters the next grade,
    // which is what triggers the reports.
    Farm().priceLv = 49;
    Farm().priceGrade = 2;
    // Asks for the events once before the press, so that the second answer holds only what the
    // press sent.
    Do("events");
    window->BtnPrice();
    List<std::string> sent;
    const Json answer = Do("events");
    for (const Json& event : *answer.Find("events")->As<Json::Items>()) {
        // Name and properties are joined into one text, so the comparison below also fixes the
        // order of the events and of the properties within each.
        sent.push_back(*event.Find("name")->As<std::string>() + event.Find("properties")->ToString());
    }
    EXPECT_EQ(Join(sent, " "),
              R"(farm_upgrade_real{"btn_pos":"price","farm_name":"NewFarm0","farm_lev":"50","sales_num":"1",)"
              R"("sales_lev":"1","farmer_num":"1","farmer_lev":"1","birth_lev":"1"} )"
              R"(y5ntqe{"category":"","action":"","label":""})");
}

TEST_F(UIFarmUpTest, AWindowOpenedAgainWhileItClosesStaysOpen) {
    Do("tap btnBack");
    window->Open(0, false);
    // A normal close is over within 0.5 seconds, so 0.6 goes past the moment at which the earlier
    // close would have hidden the window.
    RunSeconds(0.6);
    EXPECT_TRUE(window->IsShown()) << "the old close must not put it away";
    EXPECT_EQ(ErrorOf("tap btnPrice"), "") << "and it takes touches";
}

TEST_F(UIFarmUpTest, OutputWaitsForItsPriceLevelAndStopsAtItsLast) {
    Do("grant coins 1000000000");
    Do("tap btnOutput");
    EXPECT_EQ(IGame::outputLv.At(0), 1) << "the first level needs no price level";
    const double coins = Coins();
    EXPECT_NE(ErrorOf("expect enabled btnOutput"), "") << "the second needs price level 50";
    // Calls the handler although the button is disabled: it must check the price level itself and
    // charge nothing.
    window->BtnOutput();
    EXPECT_EQ(IGame::outputLv.At(0), 1);
    EXPECT_EQ(Coins(), coins);

    // A held button may repeat past the last level; there it buys nothing.
    Farm().priceLv = 3000;
    // Levels count from 0, so the last one is the maximum minus 1. Both levels are placed there
    // before the handlers are called.
    IGame::outputLv[0] = IGame::outputMax.At(0) - 1;
    IGame::troopsLv[0] = IGame::troopsMax.At(0) - 1;
    const double before = Coins();
    window->BtnOutput();
    window->BtnTroops();
    EXPECT_EQ(IGame::outputLv.At(0), IGame::outputMax.At(0) - 1);
    EXPECT_EQ(IGame::troopsLv.At(0), IGame::troopsMax.At(0) - 1);
    EXPECT_EQ(Coins(), before);
}

TEST_F(UIFarmUpTest, AnOutputLevelThatBringsAWorkerStoresTheWorkerAndTheCoinsAtOnce) {
    Do("grant coins 1000000000");
    // A high price level keeps the output levels from being held back while the test looks for the
    // one it needs.
    Farm().priceLv = 3000;
    // Find the first output level that adds a worker.
    int level = 1;
    while (IGame::UpdateFarmerNum(0, level) <= IGame::UpdateFarmerNum(0, level - 1)) ++level;
    // Stops one level short, so that the next press is the one that brings the worker. If the
    // count first rises at level 3, the output level is set to 2.
    IGame::outputLv[0] = level - 1;
    const int workers = Farm().farmerLv;
    window->BtnOutput();
    EXPECT_EQ(Farm().farmerLv, workers + 1);
    // Read after the purchase, because this is the amount that the stored value must match.
    const double coins = Coins();
    // One frame is all the time allowed for the farm list and the coins to reach storage. A later
    // save would leave a gap in which one could be lost without the other.
    RunFrames(1);
    const auto saved = SaveFile::Load<List<FarmInfoSaveData>>(SaveKey::farmInfoSaveDataKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[0].farmerLv, workers + 1);
    EXPECT_EQ(ParseDouble(Preferences::GetString(PlayerMgr::kCoinKey, "")), coins);

    // The following output level does not raise the worker count, so the farm must not gain a
    // worker for every level bought.
    window->BtnOutput();
    EXPECT_EQ(Farm().farmerLv, workers + 1) << "a level that keeps the count adds none";
}

TEST_F(UIFarmUpTest, AGradesGemIsTakenOnceAndStaysTaken) {
    Do("tap btnIcon");
    Do("expect visible btnGet");
    Do("tap btnGet\nwait 2");
    EXPECT_EQ(State("gems"), 1);
    // The default is 1, so reading 0 proves that a value was stored for the taken gem and not
    // merely that the key is absent.
    EXPECT_EQ(ISave::GetInt(ItemCropIcon::GemKey(1, 0, 0), 1), 0);
    EXPECT_NE(ErrorOf("expect visible btnGet"), "");
    // The list slides away before the button under it can be pressed again.
    Do("tap btnCloseIcon\nwait 0.5\ntap btnIcon");
    Do("expect visible nodeIcon");
    EXPECT_NE(ErrorOf("expect visible btnGet"), "") << "a gem taken is not offered again";
}

TEST_F(UIFarmUpTest, TheBuildCelebrationIsMadeAgainInANewWorld) {
    // Called without a window object: the effect is static, and so whatever nodes it keeps can
    // outlive a single window.
    UIFarmUp::ShowBuildEffect({0, 0, 0}, true);
    const Ref<Node> dust = Node::FindEvenInactive("BuildDustUI");
    ASSERT_TRUE(dust);
    EXPECT_TRUE(dust->IsActive());
    RunSeconds(1.2);
    EXPECT_TRUE(Node::FindEvenInactive("BuildFireworkUI")->IsActive());

    // Destroying both nodes stands for the end of a world. The next call must notice that they are
    // gone and build new ones instead of reusing them.
    dust->DestroyNow();
    Node::FindEvenInactive("BuildFireworkUI")->DestroyNow();
    UIFarmUp::ShowBuildEffect({0, 0, 0}, false);
    EXPECT_TRUE(Node::FindEvenInactive("BuildDustUI")) << "the old nodes went with their world";
}

TEST_F(UIFarmUpTest, AGradeWithoutItsRowKeepsWhatWasShown) {
    // No row exists for grade 99. The window must keep the crop name it already shows and log the
    // error, so the error count is cleared just before the update.
    Farm().priceGrade = 99;
    Log::ResetErrorCount();
    window->UpdateItems();
    EXPECT_EQ(ErrorOf("expect label tittle == Wheat"), "");
    EXPECT_GT(Log::ErrorCount(), 0) << "the broken table is logged";
    Log::ResetErrorCount();
}

TEST_F(UIFarmUpTest, TheArrowsStepThroughTheOpenFarmsOnly) {
    EXPECT_NE(ErrorOf("expect visible btnLeft"), "");
    EXPECT_NE(ErrorOf("expect visible btnRight"), "") << "only one farm is open";
    Do("tap btnBack\nwait 0.5");
    // The window is hidden half a second after the tap, once its closing has run.
    EXPECT_FALSE(window->IsShown());
}

TEST_F(UIFarmUpTest, TheCardBonusesShowTheirWholePercent) {
    // A card's share is a float: 0.4 is a little below it, and a plain cut would show 39.
    struct Case {
        int priceCard, incomeCard, speedCard;
        const char* price;
        const char* speed;
    };
    // Each price card level adds 20% and each speed level 3%, so 16 gives +320% and 7 gives +21%.
    // Price and income bonuses multiply: one level of each is 1.2 x 1.2 = 1.44, shown as +44%.
    for (const Case c : {Case{0, 0, 0, "+0%", "+0%"}, Case{2, 0, 1, "+40%", "+3%"}, Case{1, 1, 7, "+44%", "+21%"},
                         Case{16, 0, 20, "+320%", "+60%"}}) {
        IGame::upgradeLv[CardIndex::kFirstFarm] = c.priceCard;
        IGame::upgradeLv[CardIndex::kIncomePerMinute] = c.incomeCard;
        // The speed cards follow the price cards, one for each farm, so farm 0's speed card lies a
        // full farm count after its price card.
        IGame::upgradeLv[CardIndex::kFirstFarm + Data::GetFarmMaxNum()] = c.speedCard;
        window->UpdatePageAddInfo();
        EXPECT_EQ(ErrorOf(std::string("expect label addPrice == ") + c.price), "") << c.priceCard;
        EXPECT_EQ(ErrorOf(std::string("expect label addProductTime == ") + c.speed), "") << c.speedCard;
    }
}

TEST_F(UIFarmUpTest, TheIncomeBubbleListsWhatTheWorkingManagerGivesHere) {
    // Taps the button for every reading, then returns text and height together, so one comparison
    // covers the words and the size of the bubble.
    const auto bubble = [this] {
        Do("tap incomeDetailBtn");
        const Ref<Node> text = Node::Find("incomeDetailText");
        return std::pair(text->Get<MyText>()->Content(), text->Get<RectTransform>()->Height());
    };
    EXPECT_EQ(bubble(), std::pair(ILocal::GetById("2013"), 60.0f)) << "no manager";

    // Row 0 knows farms 0 and 1, row 1 farms 1 and 2; at level 0 only the first skill works: 20, or half away.
    IGame::GetManager(0);
    IGame::GetManager(1);
    // Farm 0 is in row 0, so card 0 gives its full 20. It is not in row 1, so card 1 gives half,
    // 10.
    for (const auto& [card, value] : {std::pair(0, "20"), std::pair(1, "10")}) {
        IGame::SetManagerWorking(0, card);
        const std::string line = ManagerRules::SlotText(card, 0, value);
        // An empty line would leave the comparison below without any skill text to check.
        ASSERT_FALSE(line.empty());
        // The bubble holds a heading and one skill line, each ended by a line break, and its
        // height grows from 60 to 100 to fit them.
        EXPECT_EQ(bubble(), std::pair(ILocal::GetById("287") + ":\n" + line + "\n", 100.0f)) << "card " << card;
    }
}

}  // namespace
}  // namespace fm
