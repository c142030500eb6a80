/*
 * Drives the store's popups through the running main screen: the subscription's page, the no-ads
 * page and the page that comes up when coins or gems run short. The tests mix script lines given
 * to `Do`, which tap and check the screen, with direct reads of the popup objects. Much of the
 * state they set up is static (`IGame`, `UIGuide`, `Data`, `ISave`), so it has to be in place
 * before the start, tap or `Open` that reads it. Waits between the steps give a page time to open,
 * close or pay out before it is checked.
 */
#include <string>

#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ItemChangeDirector.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/boxes/UIShop.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/popups/UIAds.h"
#include "shop/store/popups/UIGoldVip.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"
#include "traffic/vending/VendingCtrl.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

class StorePopupsTest : public GameTest {
protected:
    UIMainMenuPanel& Main() { return *IGame::GetUIMain(); }
    bool Shown(const Ref<Node>& popup) { return Main().IsShown(popup); }

    /// How often the subscription's page was opened since this was last asked.
    int GoldVipOpenings() {
        // Reading the events also uses them up: in the start test the first call gives 1 and the
        // second 0, so an opening is not counted again by a later call.
        const std::string events = Do("events").ToString();
        int count = 0;
        // The search resumes one character past the last match, so it moves on each time and ends
        // at `npos`.
        for (auto at = events.find("Btn_GoldVip"); at != std::string::npos; at = events.find("Btn_GoldVip", at + 1)) {
            ++count;
        }
        return count;
    }

    /// A subscriber whose gift for today is still to be collected, on the subscription's page.
    UIGoldVip& SubscriberOnThePage() {
        // The preference is stored before `ready`, so the world starts with a subscription from
        // earlier and nothing is bought on the page.
        Do("put pref Game_BuySubscribe 1\nready");
        // Set by hand after the start, so the gift can be claimed whatever the start itself
        // decided.
        IGame::canGetRewardSubscribe = true;
        Main().BtnGoldVip();
        Do("wait 0.5");
        return *Main().uiGoldVip;
    }

    /// A machine of the world with a drink in it, left there by a player who was not subscribed when it came.
    static Ptr<VendingInfo> StockedMachine() {
        // The flag is off only around the one call and then gets its former value back, so a
        // caller that plays a subscriber stays one.
        const bool subscribed = IGame::subscribe;
        IGame::subscribe = false;
        VendingCtrl::Instance().OnVendingProduct();
        IGame::subscribe = subscribed;
        // Callers check that `storeCount` is above 0 before they draw conclusions from it, because
        // an empty machine would look like a collected one.
        return VendingMgr::Instance().GetVendingInfoById(0);
    }
};

// The offer at the start of a run.

struct StartCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits.
    const char* name;
    bool subscribed;
    bool inTutorial;
    // Whether the page must have come up by itself half a second after the start.
    bool offered;
};

// Adds the parameter to the common fixture, so its helpers can be used inside `TEST_P`.
class StartOfferTest : public StorePopupsTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartOfferTest, ComesOnceARunAndNeverInTheTutorialOrToASubscriber) {
    // The offer is switched on in the options, so the game is reopened first; the player's state
    // is put in after that and before `ready`, where the offer is decided.
    options.startOffer = true;
    Reopen();
    if (GetParam().subscribed) Do("put pref Game_BuySubscribe 1");
    UIGuide::isGuide = GetParam().inTutorial;
    Do("ready\nwait 0.5");
    EXPECT_EQ(Shown(Main().uiGoldVip->node), GetParam().offered);
    // The count tells a single opening from a repeated one, which visibility alone cannot do.
    EXPECT_EQ(GoldVipOpenings(), GetParam().offered ? 1 : 0);

    // The store comes ready later in the run, and asks again.
    if (GetParam().offered) Do("tap btnClose\nwait 0.5");
    IGame::UpdateSubscribeShow();
    Do("wait 0.5");
    // The new player has closed the first offer by hand, so a page seen here could only be a
    // second one.
    EXPECT_FALSE(Shown(Main().uiGoldVip->node));
    EXPECT_EQ(GoldVipOpenings(), 0);
    // The flag is static and outlives the test object, so it is put back by hand.
    UIGuide::isGuide = false;
}

// Makes one test of each row. Only the new player outside the tutorial gets the offer; the other
// two rows each change one condition.
INSTANTIATE_TEST_SUITE_P(Players, StartOfferTest,
                         testing::Values(StartCase{"New", false, false, true},
                                         StartCase{"Subscriber", true, false, false},
                                         StartCase{"InTutorial", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The subscription's page.

TEST_F(StorePopupsTest, TheSubscriptionsPriceIsTheStoresOnceItListsIt) {
    // No product has been listed by the store yet, so the page has to make do with the built-in
    // price.
    Do("ready");
    UIGoldVip& page = *Main().uiGoldVip;
    Main().BtnGoldVip();
    Do("wait 0.5\nexpect text Only $4.99 a week\nexpect visible btnBuy");

    Store::Open({{"farm.removeads", "No ads", "9,99 €"}, {"farm.subscription", "VIP", "4,99 €"}});
    RunFrames(2);
    // The page was already open when the new prices came, so it is refreshed by hand, after two
    // frames in which the store can answer.
    page.UpdateUI();
    Do("expect text Only 4,99 € a week\nexpect text every week at 4,99 €");
    EXPECT_EQ(page.nowBuy->Content(), "Subscribe") << "a player who is not subscribed keeps the template's word";
}

TEST_F(StorePopupsTest, BuyingOnThePageAndClosingItPresentsTheManagerAndCollectsTheMachines) {
    Do("ready");
    const Ptr<VendingInfo> machine = StockedMachine();
    ASSERT_GT(machine->storeCount, 0);
    Main().BtnGoldVip();
    Do("wait 0.5\ntap btnBuy");
    // Checked straight after the tap, while the subscription itself is checked only after the
    // store has had a second to answer.
    EXPECT_TRUE(UIGoldVip::tryBtnBuy);
    // The store answers, and a purchase made on the page makes today's gift claimable.
    Do("wait 1");
    EXPECT_TRUE(IGame::subscribe);
    // The machine's stock marks the order of events: it is still there when the page has closed
    // and gone once the manager's popup is closed too.
    Do("expect text Claim today's gift\ntap btnClose\nwait 0.5");
    EXPECT_GT(machine->storeCount, 0) << "the new manager is presented first";
    // The closing action of the new manager's popup fills the machines, before they would empty by themselves.
    Do("tap topCloseBtn");
    EXPECT_EQ(machine->storeCount, 0);
    EXPECT_TRUE(Main().uiGoldVip->hasBuy);
}

TEST_F(StorePopupsTest, ClosingThePageOfAnEarlierSubscriberPresentsNoManager) {
    SubscriberOnThePage();
    const Ptr<VendingInfo> machine = StockedMachine();
    ASSERT_GT(machine->storeCount, 0);
    Do("tap btnClose");
    EXPECT_GT(machine->storeCount, 0) << "straight to the earnings of the absence";
    EXPECT_FALSE(Shown(Main().uiGoldVip->node));
}

TEST_F(StorePopupsTest, TodaysGiftIsPaidOnceAndTheButtonWaitsForTheNextDay) {
    UIGoldVip& page = SubscriberOnThePage();
    Do("expect visible btnGoldVip/collectBadge");
    // Both are noted before the tap, so the checks below measure what the gift added and do not
    // depend on the starting balance.
    const double gems = Gems();
    const auto materials = IGame::buildNeed;
    // The short wait stops while the gift is still in flight; the payout is checked after three
    // more seconds.
    Do("tap btnBuy\nwait 0.2");
    EXPECT_TRUE(page.shopGray->IsActive()) << "the page is covered while the gift flies";
    EXPECT_FALSE(page.btnBuy->IsEnabled());
    EXPECT_EQ(page.nowBuy->Content(), "See you tomorrow!");
    // The stored claim is already used up during the flight, so it does not wait for the gift to
    // land.
    EXPECT_EQ(ISave::GetInt("Game_RewardSubscribe"), 0);
    Do("expect not visible btnGoldVip/collectBadge\nwait 3");
    EXPECT_EQ(Gems(), gems + ValueClass::vipgem[0]);
    // Each of the three materials grows by the same amount.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(IGame::buildNeed[i], materials[i] + ValueClass::vipfacility[0]) << i;
    EXPECT_FALSE(page.shopGray->IsActive());
    // The button lingers a while for the flight to be seen, then goes.
    Do("expect visible goldVipBtn\nwait 300\nexpect not visible goldVipBtn");

    // Later the same day there is nothing to collect, so the button is gone from the start; the first start of the
    // next day brings a new gift.
    Do("put pref Game_BuySubscribe 1");
    // The restart moves the clock by 86400 s, which is 24 × 3600, so it lands on the next date
    // whatever the time of day is now.
    EXPECT_TRUE(
        RunApart("ready\nexpect not visible goldVipBtn\n"
                 "restart 86400\nready\ntap goldVipBtn\nwait 0.5\nexpect text Claim today's gift\n"
                 "expect enabled btnBuy\n",
                 3600));
}

TEST_F(StorePopupsTest, TheManagersCardShowsTheSubscriptionsManagerAtTheTopLevel) {
    UIGoldVip& page = SubscriberOnThePage();
    Do("tap btnManagerInfo\nwait 0.5\nexpect text Golden Finn\nexpect text Lv.28\nexpect fits");
    // Compared with the page's own constant, so that the card and the gift cannot drift apart
    // unnoticed.
    EXPECT_EQ(page.itemChangeDirector->personIndex, UIGoldVip::giveId);
    Do("tap btnManagerClose\nwait 0.5\nexpect not visible personName");
}

// The no-ads page.

TEST_F(StorePopupsTest, TheNoAdsPageRevealsItsButtonForGoodAndShowsTheStoresPrice) {
    Do("ready\nexpect not visible btnNoAds");
    Main().BtnNoAds();
    Do("wait 0.5\nexpect text $9.99");
    // The value 1 goes together with a visible button here, despite the `Hidden` in the
    // preference's name.
    Do("tap btnClose\nwait 0.5\nexpect visible btnNoAds\nexpect pref Game_NoAdsBtnHidden == 1");

    // The product may be listed with or without the `farm.` prefix, and both ids must lead to its
    // price.
    for (const char* id : {"removeads", "farm.removeads"}) {
        // The subscription is listed at a different price, so a page that picked the wrong product
        // would show 5 € and fail.
        Store::Open({{"farm.subscription", "VIP", "5 €"}, {id, "No ads", "10 €"}});
        RunFrames(2);
        Do("tap btnNoAds\nwait 0.5\nexpect text 10 €\ntap btnClose\nwait 0.5");
    }

    // Ownership outweighs the reveal above: the button goes although the page had brought it out.
    IGame::SetNoAds();
    Do("expect not visible btnNoAds");
}

// The not-enough page.

TEST_F(StorePopupsTest, TheCoinPageOpensOnlyWithExchangesLeftAFairNeedAndTheFirstFarmFarEnough) {
    Do("ready");
    UIGotoGem& popup = *Main().uiGotoGem;
    struct Case {
        const char* name;
        // Exchanges already made, written to `kBuyTimesKey` before the page is asked for.
        int used;
        int firstFarmLevel;
        /// Of the least need that the page makes up.
        double share;
        bool opens;
    };
    // The lowest level of the first farm at which the coin page opens.
    const int far = ValueClass::goldlevel[0];
    // The highest count that still leaves an exchange: with a limit of 3, for example, 2 used
    // leaves one and 3 used leaves none.
    const int last = ValueClass::buytime[0] - 1;
    // Each row that must stay shut breaks one condition and meets the other two, so a failure
    // points at that condition. The last row sits exactly on the bounds for level and count and
    // has to open.
    for (const Case& c :
         {Case{"too early in the first world", 0, far - 1, 2, false}, Case{"too little to make up", 0, far, 0.5, false},
          Case{"no exchange left", last + 1, far, 2, false}, Case{"the last exchange", last, far, 2, true}}) {
        SCOPED_TRACE(c.name);
        ISave::SetInt(UIGotoGem::kBuyTimesKey, c.used);
        Data::GetFarmInfo(0)->priceLv = c.firstFarmLevel;
        // Must follow the change of level, because income depends on it, and both the need passed
        // in and the coins expected are worked out from `saleMin`.
        Data::UpdateSaleMin();
        // The least need is `saleMin * goldtips[0]`: a share of 0.5 asks for half of it and is
        // refused, a share of 2 asks for twice as much.
        popup.Open(UIGotoGem::kCoinPage, Data::saleMin * ValueClass::goldtips[0] * c.share);
        Do("wait 0.5");
        EXPECT_EQ(Shown(popup.node), c.opens);
        if (!c.opens) continue;
        EXPECT_TRUE(popup.pageCoin->IsActive());
        EXPECT_FALSE(popup.pageGem->IsActive());
        // The amount offered follows from income alone, not from the need that was passed to
        // `Open`.
        EXPECT_EQ(popup.coin, Data::saleMin * ValueClass::buymoney[0]);
        EXPECT_EQ(popup.coinNumber->Content(), UnitUtils::ConvertToUnit(popup.coin, 2));
        Do("expect text Trades left today: 1\nexpect fits");
        popup.BtnClose();
        Do("wait 0.5");
    }

    // Whatever is used up, the gem page still opens.
    ISave::SetInt(UIGotoGem::kBuyTimesKey, ValueClass::buytime[0]);
    Do("grant gems -1000000");
    // Nothing calls `Open` here: the refused cost of one gem is itself what brings up the gem
    // page.
    EXPECT_FALSE(PlayerMgr::Instance().CostItem(Item::Gem, 1));
    Do("wait 0.5\nexpect visible btnGo\nexpect fits");
    EXPECT_TRUE(popup.pageGem->IsActive());
    EXPECT_FALSE(popup.pageCoin->IsActive());

    // Its button leads on to gems for sale, in the box shop.
    Do("tap btnGo\nwait 0.5");
    EXPECT_FALSE(Shown(popup.node));
    EXPECT_TRUE(Shown(Main().uiShop->node));
}

TEST_F(StorePopupsTest, AnExchangeTakesTheGemsCountsAndFliesTheCoinsOrTurnsToTheGemPage) {
    Do("ready");
    UIGotoGem& popup = *Main().uiGotoGem;
    Data::GetFarmInfo(0)->priceLv = ValueClass::goldlevel[0];
    // Enough for exactly one exchange, so the first tap leaves no gems and the second cannot pay.
    Do("grant gems " + std::to_string(ValueClass::buyconsume[0]));
    const double coins = Coins();
    // A need this large cannot fail as too little, which leaves the level and the count to decide.
    popup.Open(UIGotoGem::kCoinPage, 1e30);
    Do("wait 0.5\ntap btnGoCoin\nwait 0.2");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(ISave::GetInt(UIGotoGem::kBuyTimesKey), 1);
    EXPECT_FALSE(Shown(popup.node));
    // `coin` keeps the offered amount after the page has closed. It must be above 0, or the check
    // after the flight would pass with nothing credited.
    EXPECT_GT(popup.coin, 0);
    Do("wait 3");
    EXPECT_GE(Coins() - coins, popup.coin) << "credited when they land, besides what the farms earned meanwhile";

    popup.Open(UIGotoGem::kCoinPage, 1e30);
    Do("wait 0.5\ntap btnGoCoin\nwait 0.5");
    EXPECT_EQ(ISave::GetInt(UIGotoGem::kBuyTimesKey), 1) << "no gems, no exchange";
    EXPECT_TRUE(Shown(popup.node));
    EXPECT_TRUE(popup.pageGem->IsActive());
}

}  // namespace
}  // namespace fm
