/*
 * Drives the farm report window through its four tabs and checks what the player sees, what is
 * stored and what is charged. Two plain tests feed numbers to the static rating and ranking
 * functions; the others run on a fixture that needs a started world, so each begins with "ready"
 * before it opens the window. From there a test sets static state such as IGame::buildNeed or
 * Data::saleMin, presses a button by script or by direct call, and reads labels, coins and
 * preferences back. Static state outlives the window, so its order against opening or refreshing a
 * page matters.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemBuildInfo.h"
#include "screens/farm/management/ItemCommon.h"
#include "screens/farm/management/ItemReport.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

using Mood = UIBuildingInfo::Mood;

// The cases sit on both sides of each bound. A queue is good up to 1, normal at 2 and 3 and bad
// from 4; occupancy is good below 75 and bad only above 90, so 75 and 90 themselves are normal.
TEST(FarmReport, QueuesAndTheCarParkAreGoodNormalOrBadByTheirBounds) {
    struct Case {
        int queue;
        Mood mood;
    };
    for (const auto& [queue, mood] :
         {Case{0, Mood::Good}, Case{1, Mood::Good}, Case{2, Mood::Normal}, Case{3, Mood::Normal}, Case{4, Mood::Bad}}) {
        EXPECT_EQ(UIBuildingInfo::QueueMood(queue), mood) << queue;
    }
    struct Share {
        double occupancy;
        Mood mood;
    };
    for (const auto& [occupancy, mood] :
         {Share{74.9, Mood::Good}, Share{75, Mood::Normal}, Share{90, Mood::Normal}, Share{90.1, Mood::Bad}}) {
        EXPECT_EQ(UIBuildingInfo::OccupancyMood(occupancy), mood) << occupancy;
    }
}

// Both results are indexes into the list, and a tie goes to the lower one: in 30, 10, 50, 10 the
// weakest is 1, not 3. An empty list gives best -1 but weakest 0, so only best tells that there is
// no farm.
TEST(FarmReport, TheBestAndWeakestFarmsAreTheFirstOfTheirIncomes) {
    struct Case {
        List<double> incomes;
        int best;
        int weakest;
    };
    for (const auto& [incomes, best, weakest] :
         {Case{{30, 10, 50, 10}, 2, 1}, Case{{20, 20, 20}, 0, 0}, Case{{7}, 0, 0}, Case{{}, -1, 0}}) {
        const UIBuildingInfo::Ranking ranking = UIBuildingInfo::RankFarms(incomes);
        EXPECT_EQ(ranking.best, best) << incomes.Count();
        EXPECT_EQ(ranking.weakest, weakest) << incomes.Count();
    }
}

/// The window in the running first world, on the canvas that the main screen's popups share.
class UIBuildingInfoTest : public GameTest {
protected:
    // Creates the window on the first call of a test and reuses it afterwards, so a test can close
    // it and open it again with its state kept. The canvas is looked up by name, which needs the
    // world to be running.
    void OpenWindow(int page) {
        if (!window) {
            const Ref<Node> node =
                Template::Find("Prefabs/UI/Popups/UIBuildingInfo").Instantiate(Node::Find("BubbleCanvas"));
            // Left inactive, so that Open is what brings the window up.
            node->SetActive(false);
            window = node->Get<UIBuildingInfo>();
            // Code that reaches the window through the main menu panel gets this same instance.
            UIMainMenuPanel::Instance().uiBuildingInfo = window;
        }
        // The frames after Open let the page settle before a test reads it.
        window->Open(page);
        RunFrames();
    }
    Ref<Node> Below(std::string_view name) const { return window->node->Descendant(name); }
    std::string TextOf(const Ref<Node>& node, std::string_view name) const {
        return node->Descendant<MyText>(name)->PlainContent();
    }

    Ref<UIBuildingInfo> window;
};

TEST_F(UIBuildingInfoTest, TheBuildListOffersOnlyTheNextFarmOfThisWorldAndTellsWhereTheOthersOpen) {
    Do("ready");
    OpenWindow(UIBuildingInfo::kBuild);
    // Rows follow the farm configs, so a row's index is the farm's number.
    const auto& rows = window->itemsBuild;
    ASSERT_EQ(rows.Count(), GameDataManager::Instance().GetAllFarmBaseConfigs().Count());
    EXPECT_TRUE(Shown(rows[0]->hasBuy));
    EXPECT_FALSE(Shown(rows[0]->btnBuy->node));
    EXPECT_TRUE(Shown(rows[1]->btnBuy->node)) << "farm 1 is the next to open";
    EXPECT_FALSE(Shown(rows[1]->tipBg));
    EXPECT_TRUE(Shown(rows[2]->tipBg));
    EXPECT_EQ(rows[2]->tip->PlainContent(), "Buy the farm before this one first");
    EXPECT_FALSE(Shown(rows[2]->btnBuy->node));
    // Farm 3 belongs to worlds 2 and 3.
    const std::string worldTwo = ILocal::GetById(GameDataManager::Instance().GetAllRebirthConfigs()[1].nameId);
    // Farm 3 fits two worlds, and the tip names the earlier one. The name is taken from the config
    // at index 1, so the check follows a change of that text.
    EXPECT_EQ(rows[3]->tip->PlainContent(), "Opens in " + worldTwo);
    EXPECT_FALSE(Shown(rows[3]->btnBuy->node));
    Do("expect fits");

    // A tab outside the four leaves the page as it was, and still refreshes the figures.
    IGame::buildNeed = {7, 8, 9};
    // The build page was open before, so it has to stay up. The third label reading 9, the last
    // value set just above, proves that the figures were refreshed all the same.
    window->Open(9);
    EXPECT_TRUE(Shown(window->pages[UIBuildingInfo::kBuild]));
    EXPECT_EQ(window->haveNumber[2]->PlainContent(), "9");
    EXPECT_EQ(window->farmProgress->PlainContent(), "Queues 0% full");
}

// Walks one campaign from choice to purchase: a refused attempt without coins, a paid one, then an
// attempt at a second while the first runs.
TEST_F(UIBuildingInfoTest, ACampaignCostsMinutesOfIncomeAndOnlyOneRunsAtATime) {
    Do("ready");
    OpenWindow(UIBuildingInfo::kAd);
    EXPECT_EQ(window->selectId, 1);
    EXPECT_EQ(window->addCustomer->PlainContent(), "Visitors +25%");
    EXPECT_EQ(window->addTime->PlainContent(), "Lasts 5 min");

    // Set before the tap, because the price follows income: campaign 3 costs two minutes of it, 2
    // x 1,000 = 2,000.
    Data::saleMin = 1000;
    Do("tap btnAd3");
    EXPECT_EQ(window->need->PlainContent(), "2,000") << "two minutes of 1,000 coins";
    EXPECT_TRUE(Shown(window->selectIma[3]));
    EXPECT_FALSE(Shown(window->selectIma[1]));
    const double before = Coins();
    // Called directly with less than the price in hand. The refusal must leave three things alone:
    // the running id, its preference and the coins.
    window->BtnBuy();
    // -1 stands for no running campaign.
    EXPECT_EQ(UIBuildingInfo::hasBuyId, -1) << "too few coins";
    EXPECT_FALSE(Preferences::Has(UIBuildingInfo::kHasBuyAdIdKey));
    EXPECT_EQ(Coins(), before);

    Do("grant coins 5000\ntap btnBuy");
    EXPECT_EQ(UIBuildingInfo::hasBuyId, 3);
    EXPECT_EQ(Preferences::GetInt(UIBuildingInfo::kHasBuyAdIdKey, -1), 3);
    // The grant of 5,000 less the price of 2,000 leaves 3,000 above the starting sum, the figure
    // that is compared again after the second attempt.
    EXPECT_EQ(Coins(), before + 5000 - 2000);
    EXPECT_FALSE(Shown(window->btnBuy->node));
    EXPECT_TRUE(Shown(window->curTypeNode));
    EXPECT_EQ(window->curType->PlainContent(), "Running: visitors +50%");

    // Another choice shows its own terms, while the running one keeps its rate and no second can be bought.
    Do("tap btnAd0");
    EXPECT_EQ(window->addCustomer->PlainContent(), "Visitors +15%");
    // The choice is now campaign 0 with 15%, but this label stays at the 50 of the running
    // campaign 3.
    EXPECT_EQ(window->addMini->PlainContent(), "50");
    EXPECT_FALSE(Shown(window->btnBuy->node));
    // The button is hidden, so a tap could not reach it; the direct call shows that the handler
    // refuses by itself.
    window->BtnBuy();
    EXPECT_EQ(UIBuildingInfo::hasBuyId, 3);
    EXPECT_EQ(Coins(), before + 3000);
    Do("expect fits");
    // Each press lights up, and the light goes by itself.
    RunSeconds(1);
    // Alpha 0 means that the light has faded out, though nothing switched it off by hand.
    EXPECT_EQ(window->fx_dianji_ui->Get<Image>()->color.a, 0);
    // The id is static and would carry the running campaign into the next test.
    UIBuildingInfo::hasBuyId = -1;
}

// Follows the cards through their states: locked by the first farm's level, then short of
// materials or ready to build, and at last complete.
TEST_F(UIBuildingInfoTest, DecorationsWaitForTheFirstFarmThenAskForTheirMaterials) {
    Do("ready");
    // Chosen so that card 0 falls short with 5 of 10, while card 1 has its 20 and 10 covered by 30
    // and 10, the latter exactly.
    IGame::buildNeed = {5, 30, 10};
    OpenWindow(UIBuildingInfo::kCommon);
    const auto& cards = window->itemCommons;
    ASSERT_EQ(cards.Count(), 4) << "the first world has four";
    for (const Ref<ItemCommon>& card : cards) {
        EXPECT_TRUE(Shown(card->locked)) << card->index;
        EXPECT_FALSE(Shown(card->btnGet->node)) << card->index;
        EXPECT_FALSE(Shown(card->btnWatch->node)) << card->index;
    }
    EXPECT_EQ(cards[0]->tip->PlainContent(), "First farm to level 200");
    EXPECT_TRUE(Shown(cards[0]->tip->node));

    // Exactly the level that the tip asks for, so the bound itself already unlocks. The cards
    // learn of it only through the SetPage call that follows.
    Data::GetFarmInfo(0)->priceLv = 200;
    window->SetPage(UIBuildingInfo::kCommon);
    // Row 0 needs 10 of material 0 and cannot be had for an ad; row 1 needs 20 and 10 of materials 1 and 2.
    EXPECT_TRUE(Shown(cards[0]->btnGet->node));
    EXPECT_FALSE(Shown(cards[0]->btnWatch->node));
    EXPECT_EQ(cards[0]->btnGetText->PlainContent(), "Get materials");
    EXPECT_EQ(cards[0]->need[0]->PlainContent(), "5/10");
    EXPECT_NE(cards[0]->need[0]->color, kWhite) << "short, so red";
    EXPECT_FALSE(Shown(cards[0]->needIma[1]->node)) << "a material it does not need";
    EXPECT_EQ(cards[1]->btnGetText->PlainContent(), "Build");
    EXPECT_EQ(cards[1]->need[2]->PlainContent(), "10/10");
    // Having exactly the needed amount counts as enough, so the figure keeps its normal colour.
    EXPECT_EQ(cards[1]->need[2]->color, kWhite);
    EXPECT_TRUE(Shown(cards[2]->lockDes->node)) << "it needs more than one open farm";
    EXPECT_EQ(cards[2]->lockDes->PlainContent(), "Farms open: more than 1");
    Do("expect fits");

    // The first decoration belongs to the tutorial: outside it, its button only explains.
    cards[0]->BtnGet();
    // The tip page opens and the decoration stays locked.
    EXPECT_TRUE(VoUIPage::GetPage<TipUIPanel>()->isActive());
    EXPECT_FALSE(IGame::GetUnlockLittle(FarmLittle::Name[0]));

    cards[1]->BtnGet();
    EXPECT_TRUE(IGame::GetUnlockLittle(FarmLittle::Name[1]));
    // Card 1 takes 20 of the 30 and 10 of the 10; material 0, which it does not use, keeps its 5.
    EXPECT_EQ((std::array{IGame::buildNeed[0], IGame::buildNeed[1], IGame::buildNeed[2]}), (std::array{5, 10, 0}));
    // Each material has a preference of its own; 10 is what is left of material 1 and matches
    // neither of the others.
    EXPECT_EQ(Preferences::GetInt("Game_BuildNeedInfo1", -1), 10);
    const Json events = Do("events");
    EXPECT_NE(events.ToString().find("facility_build_new"), std::string::npos);
    EXPECT_NE(events.ToString().find(R"("build_num":"1")"), std::string::npos);
    // Its steps run out later, with the world still there; building closed the window, so open it again to look.
    RunSeconds(3);
    EXPECT_FALSE(Shown(window->node)) << "building closes the window";
    OpenWindow(UIBuildingInfo::kCommon);
    EXPECT_TRUE(Shown(cards[1]->complete));
    // One of the four decorations is built, so the bar stands at 1 / 4 = 0.25.
    EXPECT_EQ(window->progressCommonText->PlainContent(), "1/4");
    EXPECT_FLOAT_EQ(window->progressCommon->Value(), 0.25f);
}

// Destroys the window right after a purchase, while the timed steps of the building are still to
// come. Three seconds let them run out, and none may raise a fault by reaching for the destroyed
// window.
TEST_F(UIBuildingInfoTest, TheStepsOfADecorationEndWithItsWorld) {
    Do("ready");
    IGame::buildNeed = {50, 50, 50};
    Data::GetFarmInfo(0)->priceLv = 200;
    OpenWindow(UIBuildingInfo::kCommon);
    window->itemCommons[1]->BtnGet();
    window->node->Destroy();
    RunSeconds(3);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(UIBuildingInfoTest, TheReportShowsTrafficAndARowForEachOpenFarm) {
    // The wait gives traffic time to move before the report reads its figures.
    Do("ready\nwait 30");
    OpenWindow(UIBuildingInfo::kReport);
    EXPECT_EQ(window->itemReports.Count(), Data::openList.Count());
    const std::string occupancy = window->stateDes[3]->PlainContent();
    EXPECT_EQ(occupancy.substr(occupancy.size() - 2), " %");
    EXPECT_NE(window->stateDes[0]->PlainContent().find("/min"), std::string::npos);
    EXPECT_EQ(window->itemReports[0]->level->PlainContent(), "Level 1");
    // RankFarms gives index 0 as both best and weakest for a single farm, so the row has to leave
    // out both marks itself.
    EXPECT_FALSE(Shown(window->itemReports[0]->state[0])) << "one farm is neither best nor weakest";
    EXPECT_FALSE(Shown(window->itemReports[0]->state[1]));
    Do("expect fits");

    // A car park without places or arrivals would divide by nothing; the report shows 0.
    ParkingLotMgr::Instance().GetParkingLotInfo()->rate = 0;
    ParkingLotMgr::Instance().GetParkingLotInfo()->spaceNum = 0;
    // Recomputes the open page in place, after both numbers have been set to zero.
    window->UpdateReport();
    EXPECT_EQ(window->stateDes[0]->PlainContent(), "0/min");
    EXPECT_EQ(window->stateDes[3]->PlainContent(), "0 %");
}

}  // namespace
}  // namespace fm
