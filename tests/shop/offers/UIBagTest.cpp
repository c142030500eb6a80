/*
 * Drives the Growth Pack page inside the running game: the tests open it from the main menu and
 * compare its rows, the gems, the manager cards and the saved flags with what a claim should
 * change. Start writes the farm save before the game gets ready, then leaves the menu in main and
 * the open page in page. A purchase comes from the scripted store or from writing the bought key,
 * and a claim from a tap or a row's BtnGet.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/managers/ItemChangeDirector.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/offers/UIBag.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/Language.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Only the price level varies. isBuy is true in each record, so the number of records in the save
// is the number of open farms.
std::string Farm(int priceLv) {
    return R"({"priceLv":)" + ToText(priceLv) +
           R"(,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,)"
           R"("cropStrengthenLv":0,"isBuy":true})";
}

class UIBagTest : public GameTest {
protected:
    /// Two farms open; the first far enough for managers unless told otherwise.
    void Start(int firstPriceLv = 420) {
        // The save must be in place before ready, which loads it. Two records open farms 0 and 1,
        // so row 2 serves as the farm that is not open.
        Do("put save farmInfoSaveDataKey [" + Farm(firstPriceLv) + "," + Farm(1) + "]");
        Do("ready");
        main = IGame::GetUIMain();
        OpenPage();
    }

    void OpenPage() {
        main->BtnGrowBag();
        Do("wait 0.5");
        page = main->uiBag;
        ASSERT_TRUE(page);
    }

    void ClosePage() {
        page->BtnClose();
        Do("wait 0.5");
    }

    Ref<UIMainMenuPanel> main;
    Ref<UIBag> page;
};

TEST_F(UIBagTest, BeforeThePurchaseEachFarmHasARowAndEveryClaimAsksForThePack) {
    Start();
    ASSERT_EQ(page->items.Count(), GrowBag::kRows);
    EXPECT_EQ(page->grid->ChildCount(), GrowBag::kRows);
    EXPECT_TRUE(Shown(page->btnBuy));
    EXPECT_EQ(page->price->PlainContent(), UIBag::LocalPrice());
    const Ref<ItemBag> first = page->items[0];
    EXPECT_EQ(first->gem->PlainContent(), "200");
    EXPECT_EQ(first->addNum->PlainContent(), "+" + ToText(ManagerExcel::attribute2[8][0]) + "%");
    EXPECT_EQ(first->des->PlainContent(), ILocal::GetById("1790", {ILocal::GetById(Data::GetFarmName(0))}));
    // The button of a farm that is not open looks locked.
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    EXPECT_EQ(first->btnGet->node->Get<Image>()->GetSprite(), sprites->btnState[0]);
    EXPECT_EQ(page->items[2]->btnGet->node->Get<Image>()->GetSprite(), sprites->btnState[4]);
    Do("expect fits");

    // A refused claim must neither pay nor use up the row, so the gems and the claimed flag are
    // both checked after the tap.
    const double gems = Gems();
    Do("tap itemBag(Clone)/btnGet\nwait 0.2\nexpect text Get the Growth Pack first!");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(UIBag::IsClaimed(0));
}

TEST_F(UIBagTest, BoughtThePackPaysEachOpenFarmsRowOnceAndKeepsItAcrossARestart) {
    Start();
    Do("store buy\ntap btnBuy\nwait 1.5");
    ASSERT_TRUE(UIBag::IsBought());
    EXPECT_FALSE(Shown(page->btnBuy)) << "the grant hides the button at once";
    EXPECT_TRUE(UIBag::HasClaimable());

    const double gems = Gems();
    // The count before the claim is also the index that the new card gets: with 1 card owned it
    // lands at index 1, and managerWorking must then hold 1 for farm 0, not the manager's id.
    const int cards = IGame::managerId.Count();
    page->items[0]->BtnGet();
    // The gems are the player's before their flight lands.
    EXPECT_EQ(Gems(), gems + GrowBag::Gem[0]);
    ASSERT_EQ(IGame::managerId.Count(), cards + 1);
    EXPECT_EQ(IGame::managerId.back(), GrowBag::Manager[0]);
    const auto working = IGame::managerWorking.Find(0);
    ASSERT_TRUE(working);
    EXPECT_EQ(*working, cards) << "the new card works on its farm";
    Do("wait 0.6");
    EXPECT_FALSE(main->IsShown(main->uiBag)) << "the page makes way for the new manager";
    EXPECT_TRUE(main->IsShown(main->uiUnlockMatch->node));
    EXPECT_EQ(main->uiUnlockMatch->tittle->PlainContent(), "A New Manager!");
    Do("tap topCloseBtn\nwait 1.5");

    // Once is all.
    OpenPage();
    EXPECT_TRUE(Shown(page->items[0]->complete));
    EXPECT_FALSE(Shown(page->items[0]->btnGet->node));
    // The button is hidden by now, so the handler is called directly: the claim itself has to
    // refuse, not just the page.
    page->items[0]->BtnGet();
    EXPECT_EQ(Gems(), gems + GrowBag::Gem[0]);
    EXPECT_EQ(IGame::managerId.Count(), cards + 1);
    // A farm that is not open says which it is.
    page->items[2]->BtnGet();
    Do("wait 0.2");
    EXPECT_EQ(ErrorOf("expect text " + ILocal::GetById("1790", {ILocal::GetById(Data::GetFarmName(2))})), "");
    EXPECT_TRUE(main->IsShown(main->uiBag));

    // Row 0 is stored under its own key; row 1, not claimed, has no key at all rather than a 0.
    EXPECT_TRUE(
        RunApart("ready\nexpect pref Game_HasBuyBag == 1\nexpect pref Game_GrowBagManager0 == 1\n"
                 "expect pref Game_GrowBagManager1 == null\nexpect gems == " +
                 ToText(gems + GrowBag::Gem[0])));
}

TEST_F(UIBagTest, AClaimBeforeManagersComeKeepsTheCardOffTheFarm) {
    Start(10);
    // Writing the key makes the pack count as bought with no store involved. The claim still adds
    // the card and marks row 1; only putting the card to work is left out.
    ISave::SetInt(UIBag::kBoughtKey, 1);
    ASSERT_FALSE(Data::IsOpenManager());
    page->items[1]->BtnGet();
    EXPECT_EQ(IGame::managerId.Count(), 1);
    EXPECT_FALSE(IGame::managerWorking.Find(1));
    EXPECT_TRUE(UIBag::IsClaimed(1));
}

TEST_F(UIBagTest, TheListOpensAtTheFirstRowStillToClaim) {
    Start();
    const auto scrolled = [this] { return page->grid->Get<RectTransform>()->AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(scrolled(), 0);
    ClosePage();
    // Row 4 is claimed as well, to tell the first gap from a count of claimed rows: the count
    // would scroll by 4 pitches, the gap by 3. Row 3 counts as still to claim although its farm is
    // not open.
    for (const int row : {0, 1, 2, 4}) ISave::SetInt(UIBag::kClaimedKey + ToText(row), 1);
    OpenPage();
    EXPECT_FLOAT_EQ(scrolled(), 3 * UIBag::kRowPitch) << "row 3 is the first still to claim";
    EXPECT_EQ(page->grid->ChildCount(), GrowBag::kRows) << "the rows are made once";
}

TEST_F(UIBagTest, ThePriceIsTheStoresWhenItListsThePackAndTheCardShowsTheManager) {
    Start();
    // This store lists another product but not the pack, so the built-in "$9.99" must stand. The
    // amounts match on purpose of the check; the currency sign tells a fallback from a price taken
    // off the wrong product.
    Store::Open({{"farm.removeads", "No ads", "9,99 €"}});
    RunFrames(2);
    EXPECT_EQ(UIBag::LocalPrice(), "$9.99");
    Store::Open({{"growthfarm", "Growth", "4,99 €"}});
    RunFrames(2);
    EXPECT_EQ(UIBag::LocalPrice(), "4,99 €");

    Do("tap itemBag(Clone)/btnInfo\nwait 0.5");
    ASSERT_TRUE(Shown(page->managerNode));
    const ItemChangeDirector& card = *page->itemChangeDirector;
    EXPECT_EQ(card.personIndex, GrowBag::Manager[0]);
    EXPECT_EQ(card.personName->PlainContent(), ILocal::GetById(ManagerExcel::name[GrowBag::Manager[0]]));
    EXPECT_FALSE(card.des[0]->PlainContent().empty());
    Do("expect fits\ntap btnManagerClose\nwait 0.5");
    EXPECT_FALSE(Shown(page->managerNode));
}

TEST_F(UIBagTest, ThePageAndItsCardFitInEveryLanguage) {
    Start();
    // One claimed row among unclaimed ones puts both row layouts under the fit check.
    ISave::SetInt(UIBag::kClaimedKey + ToText(1), 1);
    for (const bool bought : {false, true}) {
        ISave::SetInt(UIBag::kBoughtKey, bought ? 1 : 0);
        page->Refresh();
        for (const Language language : {Language::English, Language::Chinese, Language::ChineseTraditional,
                                        Language::Japanese, Language::Korean}) {
            SCOPED_TRACE(static_cast<int>(language));
            GameManager::currentLanguage.Set(language);
            Do("wait 0.1\nexpect fits");
            page->BtnManagerInfo(GrowBag::Manager[2]);
            Do("wait 0.5\nexpect fits");
            page->BtnManagerInfoClose();
            Do("wait 0.5");
        }
    }
    GameManager::currentLanguage.Set(Language::English);
}

}  // namespace
}  // namespace fm
