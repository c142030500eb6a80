#include <string>

#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/VoUIRoot.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/GOUtil.h"
#include "scene/effects/EffectCtrl.h"
#include "shop/store/GiftBagEvent.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/pages/GiftBagPanel.h"
#include "shop/store/pages/ItemShop.h"
#include "shop/store/pages/ShopPanel.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/ShopConfigs.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr int kRows = 5;

template <class... Args>
void ListenOnce(Event<Args...>& event, const Delegate<Args...>& listener) {
    if (!event.Contains(listener)) event.Add(listener);
}

/// Ends a test's listener however the test ends, since the events outlive it.
struct Listening {
    Subscription subscription;
    ~Listening() { subscription.Cancel(); }
};

class ShopPagesTest : public GameTest {
protected:
    void SetUp() override {
        Do("ready");
        // The shop's controller listens from its creation; these make sure of it for the pages alone.
        ShopCtrl& ctrl = *UICtrl::Instance().shopCtrl;
        ListenOnce(ShopEvent::showShopPanel, {&ctrl, &ShopCtrl::ShowUI});
        ListenOnce(ShopEvent::onBtnTabClick, {&ctrl, &ShopCtrl::OnBtnTabClick});
        ListenOnce(ShopEvent::onPanelClose, {&ctrl, &ShopCtrl::OnPanelClose});
        ListenOnce(ShopEvent::onBuyCoinGoods, {&ctrl, &ShopCtrl::OnBuyCoinGoods});
        ListenOnce(GiftBagEvent::showGiftBagPanel, {&ctrl, &ShopCtrl::ShowGiftBagPanel});
    }

    static ShopCtrl& Ctrl() { return *UICtrl::Instance().shopCtrl; }

    /// Opens the store with the gem goods rows whose ids are listed, each at a price of its own.
    void OpenStore(std::initializer_list<int> rows, const std::string& currency = "€") {
        List<StoreProduct> products;
        const auto& goods = GameDataManager::Instance().GetAllGemGoodsConfigs();
        for (int row : rows) products.push_back({goods[row].productId, "", currency + ToText(row + 1) + ",49"});
        Store::Open(products);
        RunFrames(2);
    }

    /// The node of a tab's own page, not the place kept for it.
    static Ref<Node> Tab(ShopPanelTab tab) {
        const Ref<ShopPanel> shop = VoUIPage::GetPage<ShopPanel>();
        return shop ? shop->subPanels.At(static_cast<int>(tab))->gameObject : nullptr;
    }
    static Ref<Node> Row(ShopPanelTab tab, int index) {
        const Ref<Node> page = Tab(tab);
        return page ? page->Descendant("goodItem" + ToText(index + 1)) : nullptr;
    }
    static std::string Text(const Ref<Node>& row, const char* name) {
        const Ref<MyText> text = row ? row->Descendant<MyText>(name) : nullptr;
        return text ? text->Content() : "<none>";
    }

    static double CoinsOfRow(int index) {
        return Data::saleMin * GameDataManager::Instance().GetAllCoinGoodsConfigs()[index].coinCoef;
    }
    static std::string Amount(double count) { return UnitUtils::ConvertToUnit(count, 2); }
};

TEST_F(ShopPagesTest, TheCoinButtonOpensTheCoinTabPricedAtTheIncomeOfThatMoment) {
    Do("tap coinAddBtn\nwait 1");
    ASSERT_TRUE(Shown(Tab(ShopPanelTab::Coin)));
    EXPECT_FALSE(Shown(Tab(ShopPanelTab::Gem)));
    EXPECT_TRUE(Shown(Node::Find("coinSelectImg")));
    EXPECT_FALSE(Shown(Node::Find("gemSelectImg")));
    for (int i = 0; i < kRows; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Shown(Row(ShopPanelTab::Coin, i)));
        EXPECT_EQ(Text(Row(ShopPanelTab::Coin, i), "countTxt"), Amount(CoinsOfRow(i)));
    }
    EXPECT_EQ(Text(Row(ShopPanelTab::Coin, 0), "priceTxt"), "20");
    // The badges follow the table: the third pack is the popular one, the fifth the best value.
    EXPECT_TRUE(Shown(Row(ShopPanelTab::Coin, 2)->Descendant("mostPopular")));
    EXPECT_FALSE(Shown(Row(ShopPanelTab::Coin, 2)->Descendant("mostEffective")));
    EXPECT_TRUE(Shown(Row(ShopPanelTab::Coin, 4)->Descendant("mostEffective")));
    EXPECT_FALSE(Shown(Row(ShopPanelTab::Coin, 0)->Descendant("mostPopular")));

    // Asking again for the tab that is open changes nothing, even though the income has moved.
    const std::string shown = Text(Row(ShopPanelTab::Coin, 0), "countTxt");
    Data::saleMin = 5000;
    ShopEvent::showShopPanel.Raise(ShopPanelTab::Coin);
    EXPECT_EQ(Text(Row(ShopPanelTab::Coin, 0), "countTxt"), shown);

    // Once closed, the same request refills the rows from the income of now.
    Do("tap goBackBtn\nwait 1");
    EXPECT_EQ(ShopMgr::Instance().GetCurTab(), ShopPanelTab::None);
    Data::saleMin = 5000;
    ShopEvent::showShopPanel.Raise(ShopPanelTab::Coin);
    EXPECT_EQ(Text(Row(ShopPanelTab::Coin, 0), "countTxt"), Amount(5000 * 10.0));

    // A world that closed with the coin tab open leaves it remembered; the next press still opens the shop.
    Do("tap goBackBtn\nwait 1");
    ShopMgr::Instance().SetCurBtnTab(ShopPanelTab::Coin);
    Do("tap coinAddBtn\nwait 1");
    EXPECT_TRUE(Shown(Tab(ShopPanelTab::Coin)));
}

TEST_F(ShopPagesTest, TheGemTabShowsTheStoresPricesOnceItHasNamedThem) {
    Do("tap coinAddBtn\nwait 1\ntap gemTabBtn\nwait 0.5");
    ASSERT_TRUE(Shown(Tab(ShopPanelTab::Gem)));
    EXPECT_FALSE(Shown(Tab(ShopPanelTab::Coin)));
    // The store opens at boot with the table's prices; here it answers again with its own.
    OpenStore({0, 1, 2, 3, 4});
    Ctrl().OnProductInitComplete();
    for (int i = 0; i < kRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Row(ShopPanelTab::Gem, i)));
        EXPECT_EQ(Text(Row(ShopPanelTab::Gem, i), "priceTxt"), "€" + ToText(i + 1) + ",49");
    }
    EXPECT_EQ(Text(Row(ShopPanelTab::Gem, 4), "countTxt"), "6,500");
    EXPECT_TRUE(Shown(Row(ShopPanelTab::Gem, 2)->Descendant("mostPopular")));
}

TEST_F(ShopPagesTest, AGemPackThatTheStoreDoesNotListKeepsItsRowAndItsLastPrice) {
    struct Case {
        std::initializer_list<int> listed;
        const char* currency;
        std::string fourthPrice;
    };
    // The fourth row is never filled at first; later it keeps the price that it was last given.
    const Case cases[] = {
        {{0, 1, 2, 4}, "€", ""},
        {{0, 1, 2, 3, 4}, "$", "$4,49"},
        {{0, 1, 2, 4}, "£", "$4,49"},
    };
    Listening gemRequests;
    int requests = 0;
    gemRequests.subscription = ShopEvent::onBuyGemGoods.Add(Owner::WholeRun(), [&](int, Vec3) { ++requests; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        OpenStore(c.listed, c.currency);
        Do("tap coinAddBtn\nwait 1\ntap gemTabBtn\nwait 0.5");
        for (int i = 0; i < kRows; ++i) EXPECT_TRUE(Shown(Row(ShopPanelTab::Gem, i))) << i;
        EXPECT_EQ(Text(Row(ShopPanelTab::Gem, 0), "priceTxt"), std::string(c.currency) + "1,49");
        EXPECT_EQ(Text(Row(ShopPanelTab::Gem, 3), "priceTxt"), c.fourthPrice);
        Do("tap goBackBtn\nwait 1");
    }
    // A row that was never filled is sold by nothing: its button does nothing at all.
    OpenStore({0, 1, 2, 4});
    ShopMgr::Instance().GetData().gemGoodsDatas[3] = GoodsData{};
    Do("tap coinAddBtn\nwait 1\ntap gemTabBtn\nwait 0.5\ntap goodItem4/buyBtn\nwait 0.5");
    EXPECT_EQ(requests, 0);
}

TEST_F(ShopPagesTest, ACoinPackIsBoughtForGemsByTouchesAndItsCoinsFlyIn) {
    Do("grant gems 100\ntap coinAddBtn\nwait 1\ntap gemTabBtn\nwait 0.5\ntap coinTabBtn\nwait 0.5");
    // 100 gems cover the packs of 20, 50 and 100, and not those of 250 and 500.
    EXPECT_EQ(ErrorOf("expect enabled goodItem3/buyBtn"), "");
    EXPECT_NE(ErrorOf("expect enabled goodItem4/buyBtn"), "");
    const double coins = State("coins");
    const double award = CoinsOfRow(0);

    Do("tap goodItem1/buyBtn");
    EXPECT_EQ(State("gems"), 80);
    EXPECT_DOUBLE_EQ(EffectCtrl::Instance().awardCoinCount(), award);
    Do("wait 3");
    EXPECT_DOUBLE_EQ(State("coins"), coins + award);
    EXPECT_DOUBLE_EQ(EffectCtrl::Instance().awardCoinCount(), 0);
    // With 80 gems the pack of 100 is out of reach now, and gems from elsewhere bring it back.
    EXPECT_NE(ErrorOf("expect enabled goodItem3/buyBtn"), "");
    EXPECT_EQ(ErrorOf("expect enabled goodItem2/buyBtn"), "");
    Do("grant gems 20");
    EXPECT_EQ(ErrorOf("expect enabled goodItem3/buyBtn"), "");
}

TEST_F(ShopPagesTest, TheGiftBagPageShowsItsGemsAndPriceAndAsksForItsOwnRow) {
    Listening bagRequests;
    int requested = -1;
    bagRequests.subscription = GiftBagEvent::onBuyGiftBag.Add(Owner::WholeRun(), [&](int id, Vec3) { requested = id; });

    Do("tap giftBagBtn\nwait 1");
    ASSERT_TRUE(VoUIPage::GetPage<GiftBagPanel>());
    EXPECT_EQ(ErrorOf("expect text +300 gems"), "");
    // Without the store the table's own price stands.
    EXPECT_EQ(ErrorOf("expect label costNumTxt == $4.99"), "");

    // The background drifts while the page is open.
    const Ref<Image> moveBg = Node::Find("moveBg")->Get<Image>();
    const Vec2 before = moveBg->offset;
    Do("wait 1");
    EXPECT_NEAR(moveBg->offset.x - before.x, 0.2f, 0.02f);

    // Once the store names its own price, the page shows it.
    OpenStore({0, 1, 2, 3, 4, 5});
    GiftBagEvent::showGiftBagPanel.Raise();
    Do("wait 1");
    EXPECT_EQ(ErrorOf("expect label costNumTxt == €6,49"), "");

    Do("tap buyBtn");
    const auto& goods = GameDataManager::Instance().GetAllGemGoodsConfigs();
    ASSERT_TRUE(goods.HasIndex(requested));
    EXPECT_EQ(goods[requested].productId, "GoddessGift");

    // The store answers: the grant flies the gems for the eye and closes the page.
    Do("wait 2");
    EXPECT_FALSE(Shown(Node::Find("GiftBagPanel")));

    // Once owned, the statue still opens the page, which then sells nothing.
    GiftBagEvent::showGiftBagPanel.Raise();
    Do("wait 1\nexpect not visible buyBtn\nexpect visible hasBuyImg\nexpect text Yours for good");
}

TEST_F(ShopPagesTest, ABoxShopGemRowPricesItselfOnceFromTheStoreAndAsksForItsPack) {
    WriteAsset("Prefabs/ShopTest/GemRow.xml", R"(
<rect size="840 180">
  <ItemShop index="2"/>
  <label name="saleNum" text="?"/>
  <label name="price" text="?"/>
  <button name="btnBuy" text="Buy"/>
</rect>)");
    struct Case {
        std::initializer_list<int> listed;
        const char* saleNum;
        const char* price;
    };
    // Without its product in the store the row keeps the template's texts, and still names its pack.
    const Case cases[] = {{{0, 1, 2}, "1,200", "€3,49"}, {{0, 1}, "?", "?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        OpenStore(c.listed);
        const Ref<Node> row = GOUtil::CreateGO("Prefabs/ShopTest/GemRow", VoUIRoot::Instance().popupRoot, false);
        RunFrames(2);
        const Ref<ItemShop> item = row->Get<ItemShop>();
        EXPECT_EQ(item->saleNum->Content(), c.saleNum);
        EXPECT_EQ(item->price->Content(), c.price);

        Listening gemRequests;
        int requested = -1;
        gemRequests.subscription =
            ShopEvent::onBuyGemGoods.Add(Owner::WholeRun(), [&](int id, Vec3) { requested = id; });
        Do("tap btnBuy");
        EXPECT_EQ(requested, 2);
        row->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace fm
