/*
 * Plays the farm upgrade page as a player would: an event opens it, scripted taps press its
 * buttons, and the results are read from named nodes, the farm record and the balance. Where exact
 * figures matter, a test writes the stock or the shared page data itself and calls the tab's
 * refresh directly. Payment is split: the page pays for a price level before asking for it, while
 * the controller charges for trade and production speed levels. Several tests also depend on time
 * passing, because the page opens, refreshes and plays its effects over game seconds.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/FarmGeneralizePanel.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/farm/upgrade/FarmUIMgr.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/farm/upgrade/FarmUpgradePanel.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Two bought farms, at price levels 30 and 1, so the level text alone tells which farm the page
// shows. The string is a script command and has to run before "ready" for the game to start with
// these farms.
constexpr const char* kTwoFarms =
    R"(put save farmInfoSaveDataKey [{"priceLv":30,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
    R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true},{"priceLv":1,"tradeLv":1,"waiterLv":1,)"
    R"("farmerLv":1,"productSpeedLv":1,"vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])";

/// The farm page in the running game, opened as its own event opens it.
class FarmUIPanelTest : public GameTest {
protected:
    // Raising the event is not enough: the second of game time lets the page finish opening before
    // its nodes are read or tapped.
    void Open(int farmId) {
        FarmUIEvent::onShowFarmUIPanel.Raise(farmId);
        RunSeconds(1);
    }
    static FarmInfo& Farm(int farmId) { return *FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId); }
    static Ref<FarmUIPanel> Page() { return VoUIPage::GetPage<FarmUIPanel>(); }
    static FarmUpgradePanel& UpgradeTab() {
        // The cast is to a reference, so a panel of another type at this index throws instead of
        // giving null.
        return dynamic_cast<FarmUpgradePanel&>(*Page()->subPanels.At(static_cast<int>(FarmUIPanelTab::Upgrade)));
    }
    // Drops markup such as colour tags, so the words can be compared alone. MarkupOf keeps the
    // tags for tests that check the colour.
    static std::string TextOf(const char* name) { return Node::FindEvenInactive(name)->Get<Text>()->PlainContent(); }
    static std::string MarkupOf(const char* name) { return Node::FindEvenInactive(name)->Get<Text>()->Content(); }
    // A node counts as shown only if all its parents are active too. A name that is not found also
    // gives false, so a false result does not prove that the node exists.
    static bool Shown(const char* name) {
        const Ref<Node> node = Node::FindEvenInactive(name);
        return node && node->IsActiveInHierarchy();
    }
    // Uses the plain Find, not the one that includes inactive nodes, so the button should be on
    // show when this is asked.
    static bool Usable(const char* name) { return Node::Find(name)->Get<MyButton>()->IsInteractable(); }
};

TEST_F(FarmUIPanelTest, ShowsTheFarmsFiguresAndWhatEachNextLevelNeeds) {
    Do("ready");
    Open(0);
    ASSERT_TRUE(Page() && Page()->isActive());
    EXPECT_TRUE(Shown("managementSelectImg"));
    EXPECT_FALSE(Shown("generalizeSelectImg"));
    EXPECT_EQ(TextOf("priceLvTxt"), "Level 1");
    EXPECT_EQ(TextOf("cropNameTxt"), "Wheat");
    EXPECT_EQ(TextOf("stockTxt"), "Stock: 20");
    EXPECT_EQ(TextOf("curIncomeMutipleTxt"), "x1");
    EXPECT_NE(TextOf("curPriceTxt"), "0") << "the sale's price is shown";
    EXPECT_NE(TextOf("saleTxt").find("/min"), std::string::npos);
    EXPECT_EQ(TextOf("tradeTimeTxt"), "1.50 s");
    EXPECT_EQ(TextOf("waiterCountTxt"), "1");
    EXPECT_EQ(TextOf("farmerCountTxt"), "1");
    // One receptionist for good, and a worker that waits for the price level it needs.
    EXPECT_TRUE(Shown("waiterIsMaxLvImg"));
    EXPECT_FALSE(Shown("waiterLvUpBtn"));
    // Counts the active children instead of checking one by index, because a leftover empty place
    // would also be an active child.
    const Ref<Node> receptionists = Node::Find("waiterHumanContent");
    int places = 0;
    for (int i = 0; i < receptionists->ChildCount(); ++i) places += receptionists->Child(i)->IsActive() ? 1 : 0;
    EXPECT_EQ(places, 1) << "no grey place beside the top mark";
    EXPECT_FALSE(Shown("farmerLvUpBtn"));
    EXPECT_EQ(TextOf("farmerLvTipTxt"), "Needs price level 100");
    EXPECT_TRUE(Shown("priceLvUpBtn"));
    EXPECT_TRUE(Usable("priceLvUpBtn")) << "600 coins cover the first level";
    // Only farm 0 is open, so neither arrow leads anywhere.
    EXPECT_FALSE(Shown("btnLeft"));
    EXPECT_FALSE(Shown("btnRight"));
    EXPECT_EQ(FarmUIMgr::Instance().GetCurTab(), FarmUIPanelTab::Upgrade);
}

TEST_F(FarmUIPanelTest, TheStockAndTheMultipleReadAsTheyShould) {
    Do("ready");
    Open(0);
    FarmUpgradeData& data = FarmUIMgr::Instance().GetData().farmUpgradeData;
    struct Case {
        int stock;
        const char* shown;
        bool red;
    };
    // Tests each limit from both sides: 100 is still a number while 101 becomes a word, and 9 is
    // red while 10 is not.
    for (const Case& c : {Case{100, "Stock: 100", false}, Case{101, "Stock: plenty", false}, Case{9, "Stock: 9", true},
                          Case{10, "Stock: 10", false}}) {
        IGame::stock[0] = c.stock;
        // Refreshing by hand right after the write leaves no game time in which the stock could
        // change.
        UpgradeTab().RefreshPriceInfoUI();
        EXPECT_EQ(TextOf("stockTxt"), c.shown) << c.stock;
        EXPECT_EQ(MarkupOf("stockTxt").starts_with("<color=red>"), c.red) << c.stock;
    }
    // A whole multiple is written without decimals, any other with two.
    for (const auto& [multiple, shown] : {std::pair{2.0, "x2"}, std::pair{1.5, "x1.50"}}) {
        data.curIncomeMutiple = multiple;
        UpgradeTab().RefreshPriceInfoUI();
        EXPECT_EQ(TextOf("curIncomeMutipleTxt"), shown);
    }
    // A price level that waits for workers shows what it waits for and cannot be pressed, whatever the coins.
    data.priceFarmerLimitLv = 3;
    // Enough coins for the level, so the missing workers are the only reason for the button to
    // stay disabled.
    Do("grant coins 1000000");
    UpgradeTab().RefreshPriceInfoUI();
    EXPECT_TRUE(Shown("priceLvTipBg"));
    EXPECT_EQ(TextOf("priceLvTipTxt"), "Needs 3 workers");
    EXPECT_FALSE(Usable("priceLvUpBtn"));
    EXPECT_FALSE(UpgradeTab().priceCanLvUp);
}

TEST_F(FarmUIPanelTest, TheLevelButtonsPayAndRaiseTheirLevels) {
    Do("ready");
    Do("grant coins 1000000");
    Open(0);
    FarmInfo& farm = Farm(0);
    const double coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
    // Read before the tap, because the refresh after the purchase replaces it with the cost of the
    // following level.
    const double price = FarmUIMgr::Instance().GetData().farmUpgradeData.priceLvUpNum;
    Do("tap priceLvUpBtn\nwait 0.5");
    EXPECT_EQ(farm.priceLv, 2);
    EXPECT_DOUBLE_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), coins - price) << "the page pays for the price";
    EXPECT_EQ(TextOf("priceLvTxt"), "Level 2") << "at once, without waiting for the next second";

    struct Case {
        const char* button;
        int FarmInfo::*level;
    };
    // These two requests are paid for by the controller, so the check is only that the balance
    // falls. The exact price is not compared here.
    for (const Case& c :
         {Case{"tradeLvUpBtn", &FarmInfo::tradeLv}, Case{"productSpeedLvUpBtn", &FarmInfo::productSpeedLv}}) {
        const int before = farm.*c.level;
        const double balance = PlayerMgr::Instance().GetItemNum(Item::Coin);
        Do(std::string("tap ") + c.button + "\nwait 0.5");
        EXPECT_EQ(farm.*c.level, before + 1) << c.button;
        EXPECT_LT(PlayerMgr::Instance().GetItemNum(Item::Coin), balance) << c.button << ": the controller charges it";
        EXPECT_TRUE(Page()->isActive()) << "shown again on its first tab";
    }
    EXPECT_NEAR(Node::Find("tradeLvProgressImg")->Get<Image>()->fillAmount, 0.02f, 1e-4f);

    // Once the price level is there, the worker's button comes and adds a figure.
    farm.priceLv = 100;
    // The price level was written straight into the farm, so the page is opened again to make it
    // read the new value.
    Open(0);
    ASSERT_TRUE(Shown("farmerLvUpBtn"));
    Do("tap farmerLvUpBtn\nwait 1");
    EXPECT_EQ(farm.farmerLv, 2);
    EXPECT_EQ(TextOf("farmerCountTxt"), "2");
    // Child indexes start at 0, so Child(1) is the second worker's place and its first child is
    // the figure. The third place still exists, but its figure must stay hidden.
    EXPECT_TRUE(Node::Find("farmerHumanContent")->Child(1)->Child(0)->IsActiveInHierarchy()) << "the second figure";
    EXPECT_FALSE(Node::Find("farmerHumanContent")->Child(2)->Child(0)->IsActiveInHierarchy());
}

TEST_F(FarmUIPanelTest, APricePressTheCoinsDoNotCoverOffersCoinsAndRaisesNothing) {
    Do("ready");
    Open(0);
    // Takes away more than the player holds; the balance stops at 0, as checked below. The short
    // wait gives the button time to follow it.
    Do("grant coins -100000000\nwait 0.1");
    ASSERT_FALSE(Usable("priceLvUpBtn")) << "the balance is followed";
    // A press that comes before the button catches up with the balance.
    Node::Find("priceLvUpBtn")->Get<MyButton>()->SetInteractable(true);
    Do("tap priceLvUpBtn\nwait 0.5");
    // The controller takes a price request as paid, so a request let through would give the level away.
    EXPECT_EQ(Farm(0).priceLv, 1);
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), 0);
    EXPECT_EQ(State("faults"), 0);
}

TEST_F(FarmUIPanelTest, TheArrowsStepThroughTheOpenFarmsAndTheBackButtonCloses) {
    // The save has to be written before "ready", or the game would start without the second farm.
    Do(kTwoFarms);
    Do("ready");
    Open(0);
    EXPECT_FALSE(Shown("btnLeft"));
    EXPECT_TRUE(Shown("btnRight"));
    // Farm 1 is the last open farm, so arriving there must swap which arrow is shown.
    Do("tap btnRight\nwait 1");
    EXPECT_EQ(FarmUIMgr::Instance().GetFarmId(), 1);
    EXPECT_EQ(TextOf("priceLvTxt"), "Level 1");
    EXPECT_TRUE(Shown("btnLeft"));
    EXPECT_FALSE(Shown("btnRight"));
    Do("tap btnLeft\nwait 1");
    EXPECT_EQ(TextOf("priceLvTxt"), "Level 30");
    // The bar is compared with the manager's figure and not a fixed number. The second of waiting
    // after the tap lets its filling finish.
    EXPECT_FLOAT_EQ(Node::Find("lvProgressSld")->Get<Slider>()->Value(),
                    FarmUIMgr::Instance().GetData().farmUpgradeData.curPriceLvProgress)
        << "the bar has filled again";

    Do("tap backBtn\nwait 1");
    // The page object can still be found after closing; it is only inactive.
    EXPECT_FALSE(Page()->isActive());
    EXPECT_EQ(FarmUIMgr::Instance().GetCurTab(), FarmUIPanelTab::None) << "the page has said that it closed";
}

TEST_F(FarmUIPanelTest, TheVipTabBuysWithGemsAndShowsTheNewLevel) {
    Do("ready");
    Open(0);
    Do("tap generalizeBtn\nwait 1");
    EXPECT_TRUE(Shown("generalizeSelectImg"));
    // At level 0 the titles speak of a first purchase. Once the customer level is 1, its title
    // changes to "Upgrade".
    EXPECT_EQ(TextOf("customerLvUpTitleTxt"), "Unlock");
    EXPECT_EQ(TextOf("cropStrengthenLvUpTitleTxt"), "Research");
    EXPECT_FALSE(Usable("customerLvUpBtn")) << "no gems yet";
    Do("grant gems 100");
    EXPECT_TRUE(Usable("customerLvUpBtn"));
    // The upgrade tab has a farmerLvUpBtn as well. With the VIP tab on show the tap must reach
    // this tab's button, which is why vipFarmerLv is the level checked.
    Do("tap customerLvUpBtn\ntap farmerLvUpBtn\nwait 0.5");
    EXPECT_EQ(Farm(0).vipCustomerLv, 1);
    EXPECT_EQ(Farm(0).vipFarmerLv, 1);
    EXPECT_EQ(TextOf("customerLvTxt"), "1");
    EXPECT_EQ(TextOf("customerLvUpTitleTxt"), "Upgrade");
    EXPECT_EQ(TextOf("farmerLvTxt"), "1");
    // After two purchases out of 100 gems, taking 80 more leaves at most 20, too few for the third
    // button.
    Do("grant gems -80\nwait 0.1");
    EXPECT_FALSE(Usable("cropStrengthenLvUpBtn")) << "the balance is followed while the tab is shown";
}

TEST_F(FarmUIPanelTest, TheGameRefreshesAnOpenPageAndItsBuildEffectPlaysAndEnds) {
    Do("ready");
    Open(0);
    IGame::stock[0] = 5;
    // Slightly longer than the one-second refresh, so at least one refresh falls inside the wait.
    RunSeconds(1.2);
    // The farm restocks as it grows, so only the low stock's colour is sure.
    EXPECT_TRUE(MarkupOf("stockTxt").starts_with("<color=red>Stock: "))
        << "the price row follows the game once a second";

    Page()->ShowBuildEffect(Vec3{0.6f, 0, -0.094f});
    // The dust has to show within the first frames, while the fireworks come later, by 0.6
    // seconds.
    RunFrames();
    ASSERT_TRUE(Page()->_buildDustEffect && Page()->_buildFireworkEffect);
    EXPECT_TRUE(Page()->_buildDustEffect->IsActiveInHierarchy());
    EXPECT_FALSE(Page()->_buildFireworkEffect->IsActiveInHierarchy());
    RunSeconds(0.6);
    EXPECT_TRUE(Page()->_buildFireworkEffect->IsActiveInHierarchy());
    // A second play while the fireworks burn starts over from the dust, and the first one's end is dropped.
    RunSeconds(2);
    Page()->ShowBuildEffect(Vec3{0.6f, 0, -0.094f});
    RunFrames();
    EXPECT_TRUE(Page()->_buildDustEffect->IsActiveInHierarchy());
    EXPECT_FALSE(Page()->_buildFireworkEffect->IsActiveInHierarchy());
    // The first play is now about 3.2 seconds old (0.6 + 2 + 0.6), the age by which a play is
    // over, yet the second is only 0.6 seconds in. Dust still showing proves that the first play's
    // end was dropped.
    RunSeconds(0.6);
    EXPECT_TRUE(Page()->_buildDustEffect->IsActiveInHierarchy()) << "the first play's end no longer hides it";
    EXPECT_TRUE(Page()->_buildFireworkEffect->IsActiveInHierarchy());
    // Brings the second play to the same 3.2 seconds (0.6 + 2.6), when both effects must be gone.
    RunSeconds(2.6);
    EXPECT_FALSE(Page()->_buildDustEffect->IsActiveInHierarchy());
    EXPECT_FALSE(Page()->_buildFireworkEffect->IsActiveInHierarchy());

    // Closed, it is left alone.
    Do("tap backBtn\nwait 1");
    // A refresh with 50 in stock would write the text without red, so red text afterwards shows
    // that the closed page was not refreshed.
    IGame::stock[0] = 50;
    RunSeconds(1.2);
    EXPECT_TRUE(UpgradeTab().stockTex->Content().starts_with("<color=red>"));
    EXPECT_EQ(State("faults"), 0);
}

TEST_F(FarmUIPanelTest, TheGiftsStatueCelebratesOnAnOpenPage) {
    Do("ready");
    Open(0);
    Do("store ask GoddessGift\nwait 1");
    // No call to ShowBuildEffect is made in this test, so an existing dust effect must have come
    // from the gift.
    ASSERT_TRUE(Page()->_buildDustEffect) << "the page's own effect greets the statue";
    EXPECT_TRUE(Page()->_buildDustEffect->IsActiveInHierarchy());
    EXPECT_EQ(State("faults"), 0);
}

}  // namespace
}  // namespace fm
