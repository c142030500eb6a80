/*
 * Runs purchases from request to grant against the scripted store: a page event or a store command
 * asks for a product, the store answers, and the tests read the result from the game state, the
 * save file, the scene and the analytics events. Tests that compare events call Start first, so
 * that Events later tells only of their own actions. Several kill the game or load another world
 * between the payment and the end of the grant, because a paid product must arrive once and not be
 * lost or doubled.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/names/EffectName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/save/SaveKey.h"
#include "scene/effects/EffectStage.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "shop/store/GiftBagEvent.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/popups/UIGoldVip.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/ValueClass.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// Where a gem row's button sits, in the UI world.
constexpr Vec3 kRowButton{120, -340, 0};

class PurchaseTest : public GameTest {
protected:
    // noAds is static and some purchases here set it. The destructor also runs after a fatal
    // assertion has cut a test short, so the flag cannot leak into the next test.
    ~PurchaseTest() override { IGame::noAds = false; }

    // The closing events command takes the start-up events off the list, since each call returns
    // only what came since the last one.
    void Start() { Do("ready\nwait 2.5\nevents"); }

    /// The names of the events since last asked, with the page label of each "purchase_new" and the price of each
    /// revenue event, as "purchase_new:label:true" and "AJZQPurchase:4.99".
    std::string Events() {
        List<std::string> seen;
        const Json answer = Do("events");
        for (const Json& event : *answer.Find("events")->As<Json::Items>()) {
            std::string name = *event.Find("name")->As<std::string>();
            const Json& properties = *event.Find("properties");
            if (name == "purchase_new") {
                name += ":" + *properties.Find("ui_pos")->As<std::string>() + ":" +
                        *properties.Find("status")->As<std::string>();
            } else if (name == "AJZQPurchase") {
                name += ":" + *properties.Find("label")->As<std::string>();
            } else if (name.starts_with("kd_") || name.starts_with("guide")) {
                continue;
            }
            seen.push_back(name);
        }
        return Join(seen, " ");
    }

    /// Where the gem flight that was launched last set off from.
    static Vec3 GemFlightStart() {
        // The flight's node is looked up by its prefab path and still stands where it was
        // launched. kInFront is subtracted so that the result compares directly with a button's
        // position.
        const Ref<Node> effect = EffectStage::FindOrMake(PathUtil::GetEffectPrefabPath(EffectName::flyGemEffect));
        return effect->Position() - EffectStage::kInFront;
    }
};

TEST_F(PurchaseTest, AGemPackFromItsRowFliesItsGemsFromTheRowOnce) {
    Start();
    ShopEvent::onBuyGemGoods.Raise(1, kRowButton);
    EXPECT_TRUE(IAP_Ctrl::IsBuying());
    RunFrames(2);
    EXPECT_FALSE(IAP_Ctrl::IsBuying());
    EXPECT_LT(glm::distance(GemFlightStart(), kRowButton), 0.01f);
    EXPECT_EQ(State("gems"), 500) << "paid gems count before their flight lands";
    Do("wait 3");
    EXPECT_EQ(State("gems"), 500) << "and not again when it lands";
    EXPECT_EQ(Events(), "shop_ui_new AJZQPurchase:4.99");
}

TEST_F(PurchaseTest, PaidGemsOutliveACrashWhileTheyAreInTheAir) {
    // A pack, the seasonal pack and the recommended pack each bring gems; the game is killed right after each.
    ASSERT_TRUE(RunApart(R"drive(
ready
wait 2.5
store ask 500diamond
wait 0.2
restart kill
ready
expect gems == 500
store ask christgift
wait 0.2
restart kill
ready
store ask recommend2
wait 0.2
kill
)drive"));
    // The killed runs left their save behind, and this run loads it. Each of the three packs must
    // be in the total exactly once, although none of the flights had time to land.
    Do("ready");
    EXPECT_EQ(State("gems"), 500 + ValueClass::christgem[0] + ValueClass::adrecommend[0]);
}

TEST_F(PurchaseTest, AFailedOrCancelledPurchaseGrantsNothingAndForgetsItsButton) {
    Start();
    for (const char* answer : {"fail", "cancel"}) {
        SCOPED_TRACE(answer);
        Do(std::string("store ") + answer);
        ShopEvent::onBuyGemGoods.Raise(4, kRowButton);
        Do("wait 3");
        EXPECT_EQ(State("gems"), 0);
        EXPECT_FALSE(IAP_Ctrl::IsBuying()) << "another purchase can be made";
        EXPECT_EQ(Events(), "shop_ui_new");
    }
    // The store still answers "cancel" from the last pass of the loop, so this purchase fails too.
    // Unlike a gem row, the gift bag reports its failure, with status false.
    Do("store ask GoddessGift\nwait 3");
    EXPECT_EQ(Events(), "purchase_new:goldendoor:false");

    // A pack that no button of this world asked for still gives its gems, from the middle of the screen.
    Do("store buy\nstore ask 80diamond");
    RunFrames(2);
    // kRowButton lies about 360 units from the origin, so a start near zero shows that the button
    // of the failed purchases was dropped.
    EXPECT_LT(glm::length(GemFlightStart()), 0.01f);
    Do("wait 3");
    EXPECT_EQ(State("gems"), 80);
}

TEST_F(PurchaseTest, ACoinPackCostsGemsAndFliesMinutesOfIncomeOnlyWhenTheyAreThere) {
    Start();
    Do("grant gems 120");
    const double coins = State("coins");
    const double perMinute = State("incomePerMin");
    ShopEvent::onBuyCoinGoods.Raise(1, kRowButton);
    EXPECT_EQ(State("gems"), 70);
    EXPECT_FALSE(IAP_Ctrl::IsBuying()) << "no store is asked";
    Do("wait 3");
    // Row 1 costs 50 gems, taken at once (120 - 50 = 70), and pays 28 minutes of income when the
    // flight is over. The rate was read before the purchase, and the tolerance of 1 absorbs
    // rounding.
    EXPECT_NEAR(State("coins"), coins + perMinute * 28, 1);
    EXPECT_EQ(Events(), "shop_ui_new");

    // Too few gems for the next pack: nothing is charged or flown.
    ShopEvent::onBuyCoinGoods.Raise(2, kRowButton);
    Do("wait 3");
    EXPECT_EQ(State("gems"), 70);
    EXPECT_NEAR(State("coins"), coins + perMinute * 28, 1);
    EXPECT_EQ(Events(), "");
}

TEST_F(PurchaseTest, AResultThatComesBeforeTheMainScreenWaitsForIt) {
    // As a store hands over, while the first world loads, a purchase that the last run left unfinished.
    RunFrames(3);
    ASSERT_TRUE(IAP_Ctrl::isInitialized());
    // The store is ready but the main screen is not, and no purchase was asked for in this run:
    // the result arrives on its own and has to be kept until the screen can grant it.
    Store::Finish("500diamond", PurchaseOutcome::Bought);
    Do("ready\nwait 3");
    EXPECT_EQ(State("gems"), 500);

    // And one that completes while the next world loads.
    Do("store ask 80diamond");
    GameManager::Instance().LoadSceneBySceneName("mainScene1");
    Do("wait 0.5");
    EXPECT_TRUE(IAP_Ctrl::IsBuying()) << "its result waits";
    Do("ready\nwait 3");
    // 500 from the first result and 80 from the second. The check is repeated after another wait
    // to catch a late second grant.
    EXPECT_EQ(State("gems"), 580);
    Do("wait 3");
    EXPECT_EQ(State("gems"), 580);
}

TEST_F(PurchaseTest, APurchaseThatWaitsForTheNextWorldIsGrantedAtTheNextStartIfTheGameEndsFirst) {
    Start();
    Do("store ask 1200diamond");
    GameManager::Instance().LoadSceneBySceneName("mainScene1");
    Do("wait 0.3");
    ASSERT_TRUE(IAP_Ctrl::IsBuying()) << "its result waits for the world";
    // While the result waits, its product id is in the save file. That entry is what lets the next
    // start grant the pack.
    EXPECT_EQ(SaveFile::Load<List<std::string>>(IAP_Ctrl::kUngrantedKey), List<std::string>{"1200diamond"});

    // The game ends before the world is there; the next start grants it, once.
    ASSERT_TRUE(RunApart("ready\nwait 0.5\nexpect gems == 1200\nrestart kill\nready\nwait 0.5\nexpect gems == 1200\n"));
    EXPECT_EQ(SaveFile::Load<List<std::string>>(IAP_Ctrl::kUngrantedKey), List<std::string>{});
}

TEST_F(PurchaseTest, TheRecommendedPackGrantsAllItHoldsAndStoresBothFlags) {
    Start();
    Do("store ask recommend2\nwait 3");
    EXPECT_TRUE(IGame::noAds);
    EXPECT_TRUE(IGame::isRecommend);
    EXPECT_TRUE(ShopMgr::Instance().hasDoubleGiftBag());
    EXPECT_EQ(Node::Find("libertySpawnPoint")->ChildCount(), 1) << "the statue stands";
    EXPECT_EQ(State("gems"), ValueClass::adrecommend[0]);
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::hasDoubleGiftBagKey), true);
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::hasOfflineAgent), true);
    const std::string events = Events();
    // Looks for these two events side by side and in this order; what else was sent is left open.
    EXPECT_NE(events.find("purchase_new:recommend2:true w3jrvz"), std::string::npos) << events;
}

TEST_F(PurchaseTest, TheGiftBagsStatueStandsInEachLaterWorldAndATapOnItOpensTheBag) {
    Start();
    Do("store ask GoddessGift\nwait 3");
    EXPECT_EQ(State("gems"), 300);
    int opened = 0;
    const Subscription heard = GiftBagEvent::showGiftBagPanel.Add(Owner::WholeRun(), [&] { ++opened; });
    Do("tap liberty_0");
    EXPECT_EQ(opened, 1);

    GameManager::Instance().LoadSceneBySceneName("mainScene2");
    Do("ready\nwait 1");
    EXPECT_EQ(Node::Find("libertySpawnPoint")->ChildCount(), 1);
    EXPECT_EQ(State("gems"), 300) << "granted once";
    // The listener belongs to the whole run and refers to the local counter, so it must be gone
    // before the test returns.
    heard.Cancel();
}

TEST_F(PurchaseTest, AnOwnedGiftBagOrHelperIsNotSoldAgain) {
    Start();
    Do("store ask GoddessGift\nwait 1\nstore ask EmployAgent\nwait 1");
    const double gems = State("gems");
    GiftBagEvent::onBuyGiftBag.Raise(ShopMgr::Instance().GetGiftBagData().goodsId, kRowButton);
    EXPECT_FALSE(IAP_Ctrl::IsBuying()) << "the statue's page still offers the bag";
    OfflineUIEvent::onBuyOfflineAgent.Raise(ShopMgr::Instance().GetOfflineAgentData().goodsId);
    EXPECT_FALSE(IAP_Ctrl::IsBuying());
    Do("wait 2");
    EXPECT_EQ(State("gems"), gems);
}

TEST_F(PurchaseTest, TheSubscriptionsRewardWaitsForAPurchaseOnANewDayOrFromItsOwnPage) {
    Start();
    const struct {
        bool newDay;
        bool fromItsPage;
        bool claimable;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& purchase : cases) {
        SCOPED_TRACE(testing::Message() << purchase.newDay << purchase.fromItsPage);
        // All three flags are static and carry over from one case to the next, so each pass sets
        // them anew before it buys. Either a new day or the subscription's own page is enough for
        // the reward; with neither, the player is subscribed but has nothing to claim.
        IGame::isSpacing = purchase.newDay;
        UIGoldVip::tryBtnBuy = purchase.fromItsPage;
        IGame::canGetRewardSubscribe = false;
        Do("store ask farm.subscription\nwait 0.5");
        EXPECT_TRUE(IGame::subscribe);
        EXPECT_EQ(IGame::canGetRewardSubscribe, purchase.claimable);
    }
    IGame::isSpacing = UIGoldVip::tryBtnBuy = false;
}

TEST_F(PurchaseTest, PurchasesWithinTwoSecondsSendOneRevenueEvent) {
    Start();
    // The second purchase comes about 0.5 seconds after the first, so only the first one's 0.99 is
    // sent as revenue, while purchase_new still goes out for the second. After 2 more seconds the
    // next purchase sends its 4.99 again.
    Do("store ask 80diamond\nwait 0.5\nstore ask removeads\nwait 0.5");
    EXPECT_TRUE(IGame::noAds) << "the pages' no-ads id buys the table's product";
    EXPECT_EQ(Events(), "AJZQPurchase:0.99 purchase_new:newremoveads:true t3hyjm");
    Do("wait 2\nstore ask 500diamond\nwait 0.5");
    EXPECT_EQ(Events(), "AJZQPurchase:4.99");
}

TEST_F(PurchaseTest, RowsAreFoundByProductOrPlaceAndNothingOutsideTheTable) {
    Start();
    const ShopMgr& shop = ShopMgr::Instance();
    const struct {
        const char* asked;
        const char* found;
    } byProduct[] = {
        {"removeads", "farm.removeads"},
        {"farm.removeads", "farm.removeads"},
        {"FARM.SUBSCRIPTION", "farm.subscription"},
        {"1200diamond", "1200diamond"},
    };
    // The lookup ignores case and accepts a name without its "farm." prefix, yet the row found
    // carries the table's full id.
    for (const auto& lookup : byProduct) {
        const Ptr<const GemGoodsConfig> row = shop.GetGemGoodsConfigByProductId(lookup.asked);
        ASSERT_TRUE(row) << lookup.asked;
        EXPECT_EQ(row->productId, lookup.found);
    }
    EXPECT_FALSE(shop.GetGemGoodsConfigByProductId("9000diamond"));
    EXPECT_FALSE(shop.GetGemGoodsConfigById(-1));
    // Id 13 is taken by the new player gift, so 14 probes just beyond it.
    EXPECT_FALSE(shop.GetGemGoodsConfigById(14));
    EXPECT_FALSE(shop.GetCoinGoodsConfigById(5));

    // A page that names no row asks for nothing.
    ShopEvent::onBuyGemGoods.Raise(99, kRowButton);
    ShopEvent::onBuyNewPlayerGift.Raise(-1);
    EXPECT_FALSE(IAP_Ctrl::IsBuying());
}

TEST_F(PurchaseTest, PackRecordsNameTheirOwnRowBeforeTheStoreIsReady) {
    // Only the tables are loaded here, not the store. Row ids and gem counts come from the tables,
    // while the price text stays empty until the store can name one.
    GameDataManager::Instance().Init();
    ShopMgr& shop = ShopMgr::Instance();
    shop.SetGiftBagData();
    shop.SetNewPlayerGiftData();
    shop.SetOfflineAgentData();
    EXPECT_EQ(shop.GetGiftBagData().goodsId, 5);
    EXPECT_EQ(shop.GetGiftBagData().count, 300);
    EXPECT_EQ(shop.GetNewPlayerGiftData().goodsId, 13);
    EXPECT_EQ(shop.GetOfflineAgentData().goodsId, 6);
    EXPECT_EQ(shop.GetGiftBagData().priceStr, "");

    Start();
    // The record is set again because the first one was filled without a price.
    shop.SetGiftBagData();
    EXPECT_EQ(shop.GetGiftBagData().goodsId, 5);
    EXPECT_EQ(shop.GetGiftBagData().priceStr, "$4.99");
}

}  // namespace
}  // namespace fm
