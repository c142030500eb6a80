/*
 * Tests the managers from the pure rules up to the tab, its overlays and the free offer. The rule
 * tests need no world; the others start from a prepared save, open the manager tab and hand out
 * cards. A card is known by its position in parallel lists such as managerId, managerLv and
 * managerTrainExp, while managerWorking maps a farm to such a position. Using up a card therefore
 * shifts the ones behind it, and many checks here are about that shift or about cells and offers
 * that no longer match the lists.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "scene/hub/ManagerWay.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/UITipBox.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/ManagerUpgrade.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Finn (row 0) knows farms 0 and 1 and starts his first skill at 20, 10 a star; Hazel (row 7) knows every farm and
// raises the sale price with all three skills.
constexpr int kFinn = 0;
// These are row numbers in the manager table, not card positions; a person gets a position only
// when a card is handed out.
constexpr int kHazel = 7;
constexpr int kBen = 17;
constexpr int kRosa = 1;

// For Finn's first skill 2 stars give 20 + 2 x 10 = 40, and at farm 2, which he does not know, the
// 20 counts as 10. Training multiplies the value before it is halved. A slot that does not exist
// is worth 0, whatever its stars.
TEST(ManagerRulesTest, ASkillGrowsWithStarsAndTrainingAndCountsHalfAwayFromItsFarms) {
    struct Case {
        int person, farm, slot, stars, training;
        float value;
    };
    const float trained = 20 * (1 + ManagerTrain::ratio[1]);
    const Case cases[] = {
        {kFinn, 0, 0, 0, 0, 20}, {kFinn, 1, 0, 2, 0, 40},          {kFinn, 0, 0, 0, 1, trained},
        {kFinn, 2, 0, 0, 0, 10}, {kFinn, 2, 0, 0, 1, trained / 2}, {kHazel, 10, 0, 0, 0, 20},
        {kFinn, 0, 5, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const bool expert = ManagerRules::IsExpert(c.person, c.farm);
        EXPECT_FLOAT_EQ(ManagerRules::SlotValue(c.person, c.slot, c.stars, c.training, expert), c.value)
            << "person " << c.person << " at farm " << c.farm << ", slot " << c.slot;
    }
    // Away from his farms a full value of 7 becomes 3.5, and the text keeps the fraction.
    EXPECT_EQ(ToText(ManagerRules::SlotValue(kFinn, 1, 1, 0, false)), "3.5");
}

// Finn's slots open at levels 0, 1 and 3. The second and third are checked just below their level
// and on it, so the level itself already opens the slot.
TEST(ManagerRulesTest, SlotsOpenAtTheirShownLevelsAndUnknownSkillsHaveNoLine) {
    EXPECT_FALSE(ManagerRules::SlotLocked(kFinn, 0, 0));
    EXPECT_TRUE(ManagerRules::SlotLocked(kFinn, 1, 0));
    EXPECT_FALSE(ManagerRules::SlotLocked(kFinn, 1, 1));
    EXPECT_TRUE(ManagerRules::SlotLocked(kFinn, 2, 2));
    EXPECT_FALSE(ManagerRules::SlotLocked(kFinn, 2, 3));
    // The last two rows name skill kinds that the table of bonuses lacks.
    EXPECT_EQ(ManagerRules::SlotText(ManagerExcel::kRows - 2, 0, "5"), "");
    EXPECT_EQ(ManagerRules::SlotText(ManagerExcel::kRows - 1, 1, "5"), "");
    // There is no next level to pay for at the top, so the price is 0 and not a read past the
    // price table.
    EXPECT_EQ(ManagerRules::UpgradePrice(kFinn, ManagerRules::kTopLevel), 0);
}

class ManagerTabTest : public GameTest {
protected:
    void Open() {
        // Price level 420 lies above the 250 that the tab asks of the first farm.
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":420,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
           R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])");
        // The save and the preference are put in place before "ready", so that the game starts
        // with them.
        Do("put pref Game_UnlockTrain 1\nready\ntap xiaoMaiTian/ClickBox\ntap btnPage1");
        window = UIMainMenuPanel::Current()->uiFarmUp;
    }

    /// Cards of these persons at level 0, the first working at farm 0.
    void Cards(std::initializer_list<int> persons, int working = 0) {
        // Cards are added in the order given, so a person's place in the list becomes the card's
        // position in a fresh game.
        for (const int person : persons) IGame::GetManager(person);
        // The second argument is a card position, not a person.
        IGame::SetManagerWorking(0, working);
        // The cards were handed out behind the window's back, so the page has to be filled again
        // by hand.
        window->UpdateNewPage1();
        RunFrames();
    }

    // Joins the stars of a card's three slots into one text, such as "1 0 0", so that one
    // comparison covers them.
    static std::string Stars(int card) {
        const auto& stars = IGame::managerPower[card];
        return ToText(stars[0]) + " " + ToText(stars[1]) + " " + ToText(stars[2]);
    }

    // Empty until Open has run; the other helpers and tests rely on it.
    Ref<UIFarmUp> window;
};

// Starts without Open, because a new game's first farm lies below the level that opens the tab.
TEST_F(ManagerTabTest, BeforeTheFirstFarmsUnlockLevelTheTabOnlySaysWhenManagersCome) {
    Do("ready\ntap xiaoMaiTian/ClickBox\ntap btnPage1\nwait 0.2");
    EXPECT_EQ(ErrorOf("expect visible page0"), "") << "the window stays on its upgrade tab";
    EXPECT_EQ(ErrorOf("expect text 250"), "") << "the toast names the price level";
}

TEST_F(ManagerTabTest, AnOfferIsBoughtForGemsPutToWorkAndTheRestAreKeptAcrossARestart) {
    Open();
    Do("grant gems 1000\ntap btnOpenBuy");
    // The offers are stored as person ids joined by underscores.
    const std::string offered = Preferences::GetString("Game_RandomManagerIds");
    const List<int> ids = EasyCode::GetInts(offered, '_');
    ASSERT_EQ(ids.Count(), 3) << offered;
    EXPECT_GE(ManagerExcel::quality[ids[0]], ManagerExcel::quality[ids[2]]) << "the best comes first";

    const double gems = Gems();
    Do("tap itemManagers/card/btnBuy");
    ASSERT_EQ(IGame::managerId, List<int>{ids[0]});
    // Find gives a pointer, so a farm without a manager is turned into -1 instead of being read
    // through null. The expected 0 is the position of the first card.
    EXPECT_EQ(IGame::managerWorking.Find(0) ? *IGame::managerWorking.Find(0) : -1, 0);
    EXPECT_EQ(Gems(), gems - ManagerExcel::cost[ids[0]]);
    // The bought person leaves the offers and the other two keep their order.
    const std::string left = ToText(ids[1]) + "_" + ToText(ids[2]);
    EXPECT_EQ(Preferences::GetString("Game_RandomManagerIds"), left);
    EXPECT_EQ(ErrorOf("expect visible noManagerNode"), "");

    // A second run reads what the first one stored, so the purchase must already have written both
    // the card list and the remaining offers. A single card is stored as its bare id, without a
    // separator.
    EXPECT_TRUE(
        RunApart("ready\ntap xiaoMaiTian/ClickBox\ntap btnPage1\nexpect visible noManagerNode\n"
                 "expect pref Game_ManagerList == \"" +
                     ToText(ids[0]) +
                     "\"\n"
                     "expect pref Game_RandomManagerIds == \"" +
                     left + "\"\n",
                 60));
}

// Hazel is card 0 and works at farm 0, and Ben is the spare card 1. The swap is checked in three
// places: the working map, the name on the page and the figure that walks the farm.
TEST_F(ManagerTabTest, AWorkingManagerRaisesItsFarmsIncomeAndAnotherCardTakesItsPlace) {
    Open();
    const double before = State("incomePerMin");
    Cards({kHazel, kBen});
    EXPECT_GT(State("incomePerMin"), before) << "Hazel raises the sale price";

    Do("tap btnOpenChange\nwait 0.5\ntap gridChange/itemChangeDirector(Clone)/btnChange");
    EXPECT_EQ(*IGame::managerWorking.Find(0), 1) << "Ben works here now";
    EXPECT_EQ(ErrorOf("expect label directorName == Ben"), "");
    const Ref<ManagerWay> walker = ObjMgr::Current()->GetManagerByFarmID(0);
    ASSERT_TRUE(walker);
    // The walker's node carries the model name of its person, which tells Ben from Hazel.
    EXPECT_NE(walker->node->Name().find(ManagerExcel::modelName[kBen]), std::string::npos)
        << "Ben walks the farm in Hazel's place, not " << walker->node->Name();
}

TEST_F(ManagerTabTest, ALevelUpCostsGemsAndAddsAStarToAnOpenSlotUntilTheTopLevel) {
    Open();
    Cards({kHazel});
    // Granting the negative of the current sum empties the purse.
    Do("grant gems -" + ToText(Gems()));
    window->BtnUpgradeDirector();
    EXPECT_EQ(IGame::managerLv[0], 0) << "no gems, no level";
    // The refused upgrade brought up the gem window, which has to be closed before the next tap
    // can reach the page.
    Do("wait 0.5\ntap uiGotoGem/window/fitter/frame/btnClose\nwait 0.5");

    Do("grant gems 100000\ntap btnUpgradeDirector");
    EXPECT_EQ(IGame::managerLv[0], 1);
    EXPECT_EQ(Stars(0), "1 0 0") << "only the first slot is open at the start";
    // The price comes from the row of the level being left, here row 0.
    EXPECT_EQ(Gems(), 100000 - ManagerUpgrade::diamond2[0]);

    // Starts at 1 because the tap above already bought the first level.
    for (int level = 1; level < ManagerRules::kTopLevel; ++level) window->BtnUpgradeDirector();
    EXPECT_EQ(IGame::managerLv[0], ManagerRules::kTopLevel);
    EXPECT_EQ(Stars(0), "9 9 9");
    // ErrorOf returns an empty text when the expectation holds, so a text that is not empty means
    // that the button is hidden.
    EXPECT_NE(ErrorOf("expect visible btnUpgradeDirector"), "");
}

TEST_F(ManagerTabTest, TrainingUsesUpASpareCardAndKeepsTheFarmsManager) {
    Open();
    // The spare card lies before the working one, whose place moves down when it is used up.
    Cards({kBen, kHazel}, 1);
    Do("tap btnOpenTrain\nwait 0.5\ntap gridTrain/itemChangeDirector(Clone)/btnTrain");
    EXPECT_EQ(IGame::managerId, List<int>{kHazel});
    // Hazel worked as card 1. Once Ben's card 0 is used up she becomes card 0, and the farm's
    // entry must follow her or it would point past the end of the list.
    EXPECT_EQ(*IGame::managerWorking.Find(0), 0);
    EXPECT_EQ(IGame::managerTrainExp[0], ManagerTrain::trainexp2[0]);

    // A card that is gone since its cell was filled trains nothing.
    const Ref<ItemManager> stale = window->node->Descendant<ItemManager>("itemChangeDirector(Clone)");
    ASSERT_TRUE(stale);
    // Only one card is left, so position 5 lies outside the list. The experience below must stay
    // as the first training left it.
    stale->personIndex = 5;
    window->BtnManagerTrain(stale);
    EXPECT_EQ(IGame::managerTrainExp[0], ManagerTrain::trainexp2[0]);
}

// Closing the overlay while the bar and the bonus still roll after a level of training stops them at the result.
TEST_F(ManagerTabTest, ClosingTheTrainingOverlayAfterALevelStopsItsLastRolls) {
    Open();
    Cards({kBen, kHazel}, 1);
    // One point short of the next level, so the training is bound to raise it. Hazel is card 1
    // here but card 0 after Ben's card is used up, which is why the checks below read index 0.
    IGame::managerTrainExp[1] = UIFarmUp::GetTrainNeedExp(1) - 1;
    // The cards meet in a second, the bar fills in a second and a half more, and then the bonus pops.
    Do("tap btnOpenTrain\nwait 0.5\ntap gridTrain/itemChangeDirector(Clone)/btnTrain\nwait 2.6");
    ASSERT_EQ(IGame::managerLvTrain[0], 1);
    const Ref<Node> bonus = Node::Find("matchAddTrain");
    const Ref<Node> bar = Node::Find("matchProgress");
    ASSERT_TRUE(bonus && bar);
    const Ref<MyText> progress = bar->Descendant<MyText>("matchProgressText");
    ASSERT_TRUE(progress);
    Do("tap btnCloseTrainMatch");
    // Read right after the tap, with no wait: closing itself must put the final figures on the
    // bar.
    const std::string atClose = progress->Content();
    EXPECT_EQ(atClose, std::to_string(IGame::managerTrainExp[0]) + "/" + std::to_string(UIFarmUp::GetTrainNeedExp(0)));
    Do("wait 1");
    // A roll that was still alive would have changed the text during this second.
    EXPECT_EQ(progress->Content(), atClose);
    EXPECT_EQ(bonus->LocalScale().x, 1);
}

// Rosa's card already has a training level, so using it up needs a confirmation. The box remembers
// the chosen cell in temp until the player answers.
TEST_F(ManagerTabTest, ATrainedCardAsksFirstAndAConfirmationWithoutItsCardDoesNothing) {
    Open();
    Cards({kHazel, kRosa});
    IGame::managerLvTrain[1] = 1;
    Do("tap btnOpenTrain\nwait 0.5\ntap gridTrain/itemChangeDirector(Clone)/btnTrain");
    ASSERT_EQ(IGame::managerId.Count(), 2) << "the box asks before anything is used up";
    const Ref<UITipBox> box = UIMainMenuPanel::Current()->uiTipBox;
    ASSERT_TRUE(box->temp);

    // The frames after this let the destruction take effect, so the box is confirmed with a cell
    // that no longer exists.
    box->temp->node->Destroy();
    RunFrames();
    box->BtnSure();
    EXPECT_EQ(IGame::managerId.Count(), 2);
    EXPECT_TRUE(box->node->IsActive()) << "the box stays for the player to close";
    Do("tap btnCancle");
    EXPECT_FALSE(box->temp);
}

TEST_F(ManagerTabTest, StoredOffersThatAreNoPersonsOrHaveNoDateAreDrawnAnew) {
    // The stored ids include x, which is no number, so they cannot stand for three persons and
    // have to be drawn again.
    Do("put pref Game_RandomManager_CanRandom 0\nput pref Game_RandomManagerTime \"2026-01-05 08:59:00\"\n"
       "put pref Game_RandomManagerIds \"5_x_99\"");
    Open();
    const List<int> ids = EasyCode::GetInts(Preferences::GetString("Game_RandomManagerIds"), '_');
    EXPECT_EQ(ids.Count(), 3);
    for (const int id : ids) EXPECT_LT(id, ManagerExcel::kRows);
    // The fallback is 1, so a 0 proves that the stored flag is still there and that the new draw
    // did not set it back.
    EXPECT_EQ(Preferences::GetInt("Game_RandomManager_CanRandom", 1), 0);
}

// Farm 0 is the only open farm and has no manager, so the first offer is for it. Once that offer
// is taken, the popup falls back to one that belongs to no farm, marked by -1.
TEST_F(ManagerTabTest, TheFreeManagerComesForTheFirstFarmWithoutOneAndJoinsItForAnAd) {
    Open();
    Do("tap btnBack\nwait 1");
    const Ref<UIWatchManager> popup = UIMainMenuPanel::Current()->uiWatchManager;
    popup->Show();
    Do("wait 1");
    const int person = popup->tempPersonId;
    ASSERT_EQ(popup->tempWantWorkId, 0);
    EXPECT_TRUE(ManagerRules::IsExpert(person, 0)) << person;
    // The fallback -1 is no person, so this also proves that the offer was stored.
    EXPECT_EQ(ISave::GetInt(UIWatchManager::kPersonKey, -1), person) << "the same offer shows until it is used";

    Do("ads watch\ntap btnWatch\nwait 1");
    EXPECT_EQ(IGame::managerId, List<int>{person});
    EXPECT_EQ(*IGame::managerWorking.Find(0), 0);
    // With 0 as the fallback, -1 can only come from the save: taking the offer writes "no person"
    // over the key.
    EXPECT_EQ(ISave::GetInt(UIWatchManager::kPersonKey, 0), -1);
    EXPECT_FALSE(popup->node->IsActive());

    // With every open farm managed, anyone with an ad offer may come, for no farm in particular.
    popup->Show();
    Do("wait 1");
    EXPECT_EQ(popup->tempWantWorkId, -1);
    // Without a farm to match, the person only has to be one whose row allows an ad offer.
    EXPECT_EQ(ManagerExcel::ad[popup->tempPersonId], 1);

    // In the first world nobody with an ad offer knows farm 6 or later, so such a farm would be offered anyone.
    EXPECT_EQ(UIWatchManager::GetFarmManager(6), -1);
}

// Finn is a valid person and knows farm 0, so it is the stored farm 99 alone that makes the offer
// unusable.
TEST_F(ManagerTabTest, AStoredFreeManagerForAFarmThatIsNotOpenIsChosenAnew) {
    Open();
    Do("tap btnBack\nwait 1");
    ISave::SetInt(UIWatchManager::kPersonKey, kFinn);
    ISave::SetInt(UIWatchManager::kFarmKey, 99);
    const Ref<UIWatchManager> popup = UIMainMenuPanel::Current()->uiWatchManager;
    popup->Show();
    Do("wait 1");
    EXPECT_EQ(popup->tempWantWorkId, 0) << "the first open farm without a manager";
    // The new choice replaces the stored farm, so the next showing starts from a valid one.
    EXPECT_EQ(ISave::GetInt(UIWatchManager::kFarmKey, -1), 0);
}

}  // namespace
}  // namespace fm
