/*
 * Drives the shop's free box, gold box, reward roll and limited sale through the test game's
 * command script, then compares stored preferences, the shop's static state, its widgets and the
 * event log. Preferences put before `ready` act as the save that the game starts from, while
 * values set after it change a running game. Some tests tap the buttons; others call the shop's
 * handlers directly to reach cases that a tap cannot. Expected prices, waits and limits come
 * mostly from the config tables, so the checks follow a change of balance.
 */
#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/TimeShop.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/ItemUpgrade.h"
#include "shop/store/pages/ItemSale.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// The escaped quotes are part of the text, so the date, which has a space in it, reaches the
// script as one quoted value.
constexpr const char* kLongAgo = "\"2025-12-01 09:00:00\"";

class BoxShopTest : public GameTest {
protected:
    // Dereferences the main screen at once, so the tests call it only after `ready`.
    UIShop& Shop() { return *IGame::GetUIMain()->uiShop; }
    void OpenShop() { Do("tap shopBtn\nwait 0.5"); }
    /// Taps through an opened box's reveal until it has gone.
    void FinishReveal() {
        // ErrorOf gives an empty text when the expectation holds, so the loop runs while the
        // reveal is visible. The close button is tapped as soon as it shows, and until then the
        // backdrop, which moves the reveal on. The limit of 30 taps ends the loop even if the
        // reveal never goes.
        for (int tap = 0; tap < 30 && ErrorOf("expect visible boxReveal").empty(); ++tap) {
            Do(ErrorOf("expect visible CloseBoxBtn").empty() ? "tap CloseBoxBtn\nwait 1"
                                                             : "tap boxReveal/backdrop\nwait 1");
        }
    }
    static std::string Shown(const Ref<MyText>& text) { return text->Content(); }
    int Events(const std::string& needle) {
        // Reading the log empties it, so each call counts only what was sent since the last one.
        // An empty needle matches at every position and gives a useless count; the tests make that
        // call just to clear the log.
        const std::string events = Do("events").ToString();
        int count = 0;
        for (auto at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1)) ++count;
        return count;
    }
};

TEST_F(BoxShopTest, AFirstStartHasTheFreeBoxReadyAndTheGoldBoxAFullWaitAway) {
    Do("ready");
    EXPECT_EQ(ISave::GetString(UIShop::kGoldDateKey), UIShop::lastTime.ToString());
    EXPECT_LT(Time::Now().SecondsSince(UIShop::lastTime), 5);
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeReadyKey), 1);
    EXPECT_EQ(ISave::GetInt(UIShop::kGoldFreeKey), 0);
    EXPECT_TRUE(Shop().RedShop());

    OpenShop();
    EXPECT_TRUE(Shop().btnWatch->IsInteractable());
    EXPECT_FALSE(Shop().btnGoldBox->IsInteractable());  // no gems on a new game
    // A countdown is shown and hidden through its parent node, so the tests look at the parent and
    // not at the text.
    EXPECT_TRUE(Shop().needTime->node->Parent()->IsActiveInHierarchy());
    // Half a second after the shop opens the text is one second short of 48 hours, which ties this
    // line to a wait of that length.
    EXPECT_EQ(Shown(Shop().needTime), "47h 59m 59s");
    EXPECT_FALSE(Shop().needTimeFree->node->Parent()->IsActiveInHierarchy());
}

TEST_F(BoxShopTest, AGoldBoxWhoseWaitEndedWhileClosedIsFreeAndOpeningItRestartsTheWait) {
    Do(std::string("put pref Game_OpenShopBox ") + kLongAgo + "\nput pref Game_OpenShopBoxCanGetFree 1\nready");
    // Checked before the shop opens: the start itself has to notice that the wait is over.
    EXPECT_EQ(ISave::GetInt(UIShop::kGoldFreeKey), 1);
    EXPECT_TRUE(Shop().RedShop());
    OpenShop();
    EXPECT_FALSE(Shop().needTime->node->Parent()->IsActiveInHierarchy());
    EXPECT_TRUE(Shop().btnGoldBox->IsInteractable());
    const double gems = Gems();

    Do("tap btnGoldBox\nwait 0.5");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(ISave::GetInt(UIShop::kGoldFreeKey), 0);
    EXPECT_EQ(ISave::GetString(UIShop::kGoldDateKey), UIShop::lastTime.ToString());
    // The stored date lies in December 2025, so a later date than this proves that the opening
    // stamped a new one.
    EXPECT_GT(UIShop::lastTime, DateTime::FromDate(2026, 1, 5));
    EXPECT_TRUE(Shop().needTime->node->Parent()->IsActiveInHierarchy());
    EXPECT_EQ(Events("\"boxtype\":\"gold\""), 1);
}

TEST_F(BoxShopTest, AStoredFreeGoldBoxStaysFreeAcrossARestartUntilOpened) {
    Do("put pref Game_OpenShopBox \"2026-01-05 08:00:00\"\nput pref Game_OpenShopBoxCanGet 1\nready");
    EXPECT_TRUE(UIShop::canGet);
    OpenShop();
    EXPECT_EQ(Shown(Shop().needNum), "Free!");
    // Looking at the shop must not use up the free box. The second run starts from what this one
    // saved, finds the flag still 1, and sees it fall to 0 only after the tap.
    ASSERT_TRUE(
        RunApart("ready\nexpect pref Game_OpenShopBoxCanGet == 1\ntap shopBtn\nwait 0.5\ntap btnGoldBox\n"
                 "expect pref Game_OpenShopBoxCanGet == 0\nquit"));
}

TEST_F(BoxShopTest, ABoughtGoldBoxChargesGemsAndLeavesTheWaitAsItWas) {
    Do("ready\ngrant gems 500");
    OpenShop();
    const std::string since = ISave::GetString(UIShop::kGoldDateKey);
    // The five seconds move the clock on, so a purchase that wrongly restarted the wait would
    // store a different date from the one kept in `since`.
    Do("wait 5\ntap btnGoldBox\nwait 0.5");
    EXPECT_EQ(Gems(), 500 - ValueClass::treasurecost[0]);
    EXPECT_EQ(ISave::GetString(UIShop::kGoldDateKey), since);
    EXPECT_FALSE(UIShop::canGet);

    // Too few gems for another: the button is off and a press charges nothing, though it is still counted.
    Do("grant gems -300");
    EXPECT_FALSE(Shop().btnGoldBox->IsInteractable());
    // Clears the gold event of the paid box above, so that the count below covers the next press
    // alone.
    Events("");
    // Calling the handler goes past the button's off state, so this tests the handler's own check
    // of the gems.
    Shop().BtnGoldBox();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Events("\"boxtype\":\"gold\""), 1);
    EXPECT_EQ(Events("MainBox"), 0);
}

TEST_F(BoxShopTest, AWatchedFreeBoxWaitsItsTimeAndAnUnfinishedAdChangesNothing) {
    Do("ready");
    OpenShop();
    // A skipped ad must neither raise the day's count nor use up the ready box; the same tap after
    // `ads watch` does both.
    Do("ads skip\ntap btnWatch\nwait 1");
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeCountKey), 0);
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeReadyKey), 1);

    Do("ads watch\ntap btnWatch\nwait 1");
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeCountKey), 1);
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeReadyKey), 0);
    EXPECT_FALSE(Shop().btnWatch->IsInteractable());
    EXPECT_TRUE(Shop().needTimeFree->node->Parent()->IsActiveInHierarchy());
    EXPECT_EQ(Events("\"boxtype\":\"wood\""), 1);

    // The cast drops any fraction, and the added second makes up for it: a time of 90.5 would wait
    // 91 seconds, never less than the full time.
    Do("wait " + std::to_string(static_cast<int>(ValueClass::Adboxtime[0]) + 1));
    EXPECT_TRUE(Shop().btnWatch->IsInteractable());
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeReadyKey), 1);
}

TEST_F(BoxShopTest, TheDaysLastFreeBoxLocksTheButtonUntilTheCountIsCleared) {
    // The day's first start clears the count, so it is set after that.
    Do("ready");
    // One below the limit, so a single watched ad reaches it.
    ISave::SetInt(UIShop::kFreeCountKey, ValueClass::Adboxlimit[0] - 1);
    OpenShop();
    Do("tap btnWatch\nwait 1");
    EXPECT_TRUE(UIShop::freeMax);
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeLimitKey), 1);
    EXPECT_FALSE(Shop().btnWatch->IsInteractable());
    // Lets the ordinary wait between two free boxes run out, to show that its end does not lift
    // the daily lock.
    Do("wait " + std::to_string(static_cast<int>(ValueClass::Adboxtime[0]) + 1));
    EXPECT_EQ(Shown(Shop().needTimeFree), "Back tomorrow");
    EXPECT_FALSE(Shop().btnWatch->IsInteractable());

    // Once the count is cleared, the next opening lifts the lock.
    ISave::SetInt(UIShop::kFreeCountKey, 0);
    // The reveal has to be gone before the shop's own close button is tapped. The shop is then
    // closed and opened again because the lock is looked at anew on opening.
    FinishReveal();
    Do("tap btnClose\nwait 1");
    OpenShop();
    EXPECT_FALSE(UIShop::freeMax);
    EXPECT_TRUE(Shop().btnWatch->IsInteractable());
}

TEST_F(BoxShopTest, AStoredDateThatIsNoDateStartsTheBoxesAgain) {
    // A text that cannot be read as a date is handled like a first start: the current time is
    // stored over it, the free box is ready and no fault is raised.
    Do("put pref Game_OpenShopBox \"yesterday\"\nready");
    EXPECT_EQ(ISave::GetString(UIShop::kGoldDateKey), UIShop::lastTime.ToString());
    EXPECT_EQ(ISave::GetInt(UIShop::kFreeReadyKey), 1);
    EXPECT_EQ(State("faults"), 0);
}

TEST_F(BoxShopTest, TheEventPreviewShowsItsCardAtTheFirstLevelWhateverThePlayerHolds) {
    Do("ready");
    // A level other than the first, so a preview that read the player's own level would show 3 and
    // fail.
    IGame::upgradeLv[UIShop::kEventCard] = 3;
    OpenShop();
    Shop().BtnOpenHuodong();
    Do("wait 0.5");
    ASSERT_TRUE(Shop().itemHuodong);
    EXPECT_TRUE(Shop().uiHuodong->IsActiveInHierarchy());
    const ItemUpgrade& face = *Shop().itemHuodong;
    EXPECT_EQ(face.level->Content(), "1");
    // The second index of needEXP is the level, so this is the experience needed at level 1.
    EXPECT_EQ(face.progressLv->Content(), "0/" + std::to_string(Upgrade::needEXP[UIShop::kEventCard][1]));
    EXPECT_EQ(face.progress->Value(), 0);

    // It is filled once: a later opening keeps the first face.
    Shop().BtnHiddenHuodong();
    EXPECT_FALSE(Shop().uiHuodong->IsActive());
    // A text that filling the card would replace, so it survives only if the second opening leaves
    // the face alone.
    face.level->SetContent("kept");
    Shop().BtnOpenHuodong();
    EXPECT_EQ(face.level->Content(), "kept");
}

// The roll.

TEST_F(BoxShopTest, AWeightedPickTakesTheFirstIndexWhoseRunningTotalPassesTheDraw) {
    Do("ready");
    struct Case {
        List<int> weights;
        int only;
    };
    // With weights 0, 5, 0 the running totals are 0, 5, 5. A draw of 0 to 4 is never below the
    // first total and always below the second, so index 1 is the only answer. No weights, or only
    // zeros, give index 0. The pick is random, hence twenty draws for each case.
    for (const Case& c : {Case{{0, 5, 0}, 1}, Case{{0, 0, 7}, 2}, Case{{}, 0}, Case{{0, 0}, 0}}) {
        for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(UIShop::GetWeight(c.weights), c.only);
    }
}

TEST_F(BoxShopTest, CardsOfFarmsNotOpenAndHiddenCardsAreNeverCandidates) {
    Do("ready");
    // With only the first farm open: card 8 serves farm 0, card 9 farm 1, card 1 every farm, and card 3 is hidden.
    ASSERT_EQ(Upgrade::FarmId[8], 0);
    ASSERT_EQ(Upgrade::FarmId[9], 1);
    ASSERT_EQ(Upgrade::FarmId[1], -1);
    ASSERT_EQ(Upgrade::hidden[3], 1);
    // The two lists run in parallel and are filtered in place. Cards 9 and 3 must go together with
    // their weights 30 and 50, and the rest must keep their order, or a weight would end up with
    // the wrong card.
    List<int> ids{8, 9, 1, 3};
    List<int> weights{20, 30, 40, 50};
    UIShop::GetCanGetCard(ids, weights);
    EXPECT_EQ(ids, (List<int>{8, 1}));
    EXPECT_EQ(weights, (List<int>{20, 40}));
}

TEST_F(BoxShopTest, ACardBoxWithNoCardThatCanBeGivenGivesNoneAndOpensNothing) {
    Do("ready");
    // Every card of the free box belongs to a farm; with no farm counted open, none is a candidate.
    const List<int> before = IGame::upgradeExp;
    // The list of open farms is static, so it is copied and put back right after the roll, before
    // any more frames run.
    const auto farms = Data::openList;
    Data::openList.Clear();
    Shop().GetRewardTypeRandom(UIShop::kFreeBox, UIShop::kRewardCards);
    Data::openList = farms;
    Do("wait 1");
    EXPECT_EQ(IGame::upgradeExp, before);
    EXPECT_FALSE(IGame::GetUIMain()->IsShown(Shop().node));
    EXPECT_FALSE(ErrorOf("expect visible boxReveal").empty());
}

TEST_F(BoxShopTest, ARollSendsItsEventByKindAndAPowerRollSendsNone) {
    Do("ready");
    // The log is cleared first and then by each count, so every check sees one roll. The needles
    // begin with a quote, which keeps them from matching inside "boxtype".
    Events("");
    Shop().GetRewardTypeRandom(UIShop::kGoldBox, -1);
    EXPECT_EQ(Events("\"type\":\"wood\""), 1);
    Shop().GetRewardTypeRandom(2, UIShop::kRewardGoldBox);
    EXPECT_EQ(Events("\"type\":\"gold\""), 1);
    Shop().GetRewardTypeRandom(2, UIShop::kRewardPower);
    EXPECT_EQ(Events("MainBox"), 0);
}

TEST_F(BoxShopTest, AMapBoxsGemsFlyFromTheMapAfterItsPopupAndNeverOpenTheShop) {
    Do("ready");
    const double gems = Gems();
    Shop().GetRewardTypeRandom(3, -1);
    Do("wait 1");
    EXPECT_EQ(Gems(), gems) << "the popup over the box shows first";
    Do("wait 3");
    EXPECT_GE(Gems(), gems + 2);
    EXPECT_LE(Gems(), gems + 4);
    EXPECT_FALSE(IGame::GetUIMain()->IsShown(Shop().node));
}

// The sale.

TEST_F(BoxShopTest, TheFirstShownSaleDrawsDistinctAscendingOffersAtNoLessThanTheLowestPrice) {
    Do("ready");
    // No sale is running until the shop is first shown; opening it draws the offers and starts the
    // countdown.
    EXPECT_LE(UIShop::refreshTime, 0);
    OpenShop();
    const List<int> offers = *ISave::GetIntList(UIShop::kSaleKey);
    ASSERT_EQ(offers.Count(), Shop().itemSales.Count());
    EXPECT_TRUE(std::ranges::is_sorted(offers));
    // Equal offers stand side by side in a sorted list, so together with the check above this
    // proves that none is repeated.
    EXPECT_EQ(std::ranges::adjacent_find(offers), offers.end());
    // Two seconds of slack cover the time that passes while the shop opens.
    EXPECT_GT(UIShop::refreshTime, ValueClass::limitedtime[0] - 2);
    for (const Ref<ItemSale>& cell : Shop().itemSales) {
        if (TimeShop::Type[cell->index] == TimeShop::kCoins) {
            EXPECT_GE(cell->saleCoin, ValueClass::limitedprice[0]);
        }
        EXPECT_EQ(cell->off->node->Parent()->IsActive(), TimeShop::Discount[cell->index] > 0);
    }
}

TEST_F(BoxShopTest, AnOfferSellsOnceAndOnlyWhenItIsPaidFor) {
    // The time left of 100 keeps the stored sale running, so the offers are known: cell 0 holds
    // offer 3, and the tables are read at index 3 below.
    Do("put pref Game_ShopSale \"3,4,5,9,10,11\"\nput pref Game_ShopSaleBuy \"0,0,0,0,0,0\"\n"
       "put pref Game_ShopSaleTimeSave 100\nready");
    OpenShop();
    const int before = IGame::buildNeed[TimeShop::RewardType[3]];

    // BuySale takes the place of the cell, not the number of the offer.
    Shop().BuySale(0);  // 20 gems that a new game lacks
    EXPECT_EQ(ISave::GetIntList(UIShop::kSaleBuyKey)->at(0), 0);
    EXPECT_EQ(IGame::buildNeed[TimeShop::RewardType[3]], before);
    Do("wait 1");
    // The refused purchase may bring up the panel that leads to gems. It is closed here so that it
    // is not left open over the rest of the test.
    if (const Ref<Node> gotoGem = Node::Find("uiGotoGem"); gotoGem && gotoGem->IsActiveInHierarchy()) {
        IGame::GetUIMain()->CloseUI(gotoGem);
        Do("wait 1");
    }

    Do("grant gems 100");
    Shop().BuySale(0);
    EXPECT_EQ(Gems(), 100 - TimeShop::Number[3]);
    EXPECT_EQ(IGame::buildNeed[TimeShop::RewardType[3]], before + TimeShop::RewardNumber[3]);
    EXPECT_EQ(*ISave::GetIntList(UIShop::kSaleBuyKey), (List<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Shop().itemSales[0]->saled->IsActiveInHierarchy());
    EXPECT_FALSE(Shop().itemSales[0]->off->node->Parent()->IsActive());

    Do("wait 1");
    // After paying 20 of 100 gems the player still has 80, enough to buy again, so only the bought
    // mark can stop this second purchase.
    Shop().BuySale(0);
    EXPECT_EQ(Gems(), 100 - TimeShop::Number[3]);
    EXPECT_EQ(State("faults"), 0);
}

TEST_F(BoxShopTest, AStoredSaleThatDoesNotFitItsCellsIsDrawnAnew) {
    Do("put pref Game_ShopSale \"5,3,4,9,10,11\"\nput pref Game_ShopSaleTimeSave 100\nready");
    OpenShop();
    EXPECT_TRUE(std::ranges::is_sorted(*ISave::GetIntList(UIShop::kSaleKey)));

    // Each list fails in one way: the first is out of order, the second is too short for the
    // cells, and the third is ascending and of full length but names an offer that does not exist.
    for (const List<int>& stored : {List<int>{5, 3, 4, 9, 10, 11}, List<int>{1, 2}, List<int>{1, 2, 3, 4, 5, 40}}) {
        ISave::SetIntList(UIShop::kSaleKey, stored);
        Shop().UpdateNewShop();
        const List<int> offers = *ISave::GetIntList(UIShop::kSaleKey);
        EXPECT_EQ(offers.Count(), Shop().itemSales.Count());
        EXPECT_TRUE(std::ranges::is_sorted(offers));
        // A new draw also clears the bought marks, one for each cell. The parentheses matter,
        // since braces would make a list of two elements.
        EXPECT_EQ(*ISave::GetIntList(UIShop::kSaleBuyKey), List<int>(Shop().itemSales.Count(), 0));
    }
}

TEST_F(BoxShopTest, TheSaleCountdownShowsHoursPastADay) {
    Do("ready");
    OpenShop();
    // 30 hours less a tenth of a second shows as 29:59:59, so the hours run past 24 instead of
    // turning into a day. The first 16 characters are just "Ends in " and the time; the text after
    // them is not checked.
    UIShop::refreshTime = 30 * 3600;
    Do("wait 0.1");
    EXPECT_EQ(Shown(Shop().refresh).substr(0, 16), "Ends in 29:59:59");
}

}  // namespace
}  // namespace fm
