/*
 * Offers a way on when a payment falls short: to the gem goods, or to an exchange of gems for
 * coins. `Open` applies the limits of the coin page, picks the page and fixes the amounts in
 * `coin` and `need`; `BtnGoCoin` then trades exactly those. The number of exchanges made is kept
 * in the save, so it outlives the popup.
 */
#include "shop/store/popups/UIGotoGem.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/store/ShopEvent.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kExchangesText = "1714";
constexpr int kFirstWorld = 1;
constexpr int kCoinDecimals = 2;

/// Too early in the first world for coins to be sold: the first farm has not reached its price level yet.
bool TooEarly() {
    if (IGame::worldIdCur != kFirstWorld) return false;
    const Ref<FarmInfo> firstFarm = Data::GetFarmInfo(0);
    // A first farm that can't be found counts as too early, so coins aren't offered before there
    // is a farm to judge by.
    return !firstFarm || firstFarm->priceLv < ValueClass::goldlevel[0];
}

/// A button held down would go on repeating its payment behind the popup.
void ReleaseHeldButtons() {
    for (const Ref<MyButton>& button : Node::FindComponents<MyButton>()) button->isPress = false;
}

}  // namespace

void UIGotoGem::Describe(Schema& schema) {
    schema.Field("btnClose", &UIGotoGem::btnClose);
    schema.Field("pageGem", &UIGotoGem::pageGem);
    schema.Field("pageCoin", &UIGotoGem::pageCoin);
    schema.Field("coinNumber", &UIGotoGem::coinNumber);
    schema.Field("needGem", &UIGotoGem::needGem);
    schema.Field("buyTime", &UIGotoGem::buyTime);
    schema.Method("BtnClose", &UIGotoGem::BtnClose);
    schema.Method("BtnGo", &UIGotoGem::BtnGo);
    schema.Method("BtnGoCoin", &UIGotoGem::BtnGoCoin);
}

void UIGotoGem::OnStart() {
    btnClose->AddBtnClickEvent({this, &UIGotoGem::BtnClose});
}

int UIGotoGem::ExchangesLeft() {
    // Can fall below zero if the limit is lowered after exchanges were saved, so test it with `<=
    // 0`.
    return ValueClass::buytime[0] - ISave::GetInt(kBuyTimesKey, 0);
}

void UIGotoGem::Open(int page, double needCoin) {
    const int left = ExchangesLeft();
    buyTime->SetText(kExchangesText, std::to_string(left));
    if (page == kCoinPage) {
        if (left <= 0) return;
        // Small shortfalls don't open the popup: with `saleMin` at 100 and a `goldtips` entry of
        // 5, anything under 500 is turned away.
        if (needCoin < Data::saleMin * ValueClass::goldtips[0]) return;
        if (TooEarly()) return;
    }
    ReleaseHeldButtons();
    pageGem->SetActive(page == kGemPage);
    pageCoin->SetActive(page == kCoinPage);
    // Kept in the fields so that the trade uses the amounts on display even if `saleMin` changes
    // while the popup is open.
    coin = Data::saleMin * ValueClass::buymoney[0];
    need = ValueClass::buyconsume[0];
    coinNumber->SetContent(UnitUtils::ConvertToUnit(coin, kCoinDecimals));
    needGem->SetContent(std::to_string(static_cast<long long>(need)));
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // When the popup is already up, only its page changes; opening it a second time is avoided.
    if (main && !main->IsShown(node)) main->OpenUI(node);
}

void UIGotoGem::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIGotoGem::BtnGo() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->CloseUI(node);
    if (main->uiShop) {
        main->uiShop->OpenToBuyDiamond();
        return;
    }
    // A main screen without the box shop still sells gems, on the shop page's gem tab.
    ShopEvent::showShopPanel.Raise(ShopPanelTab::Gem);
}

void UIGotoGem::BtnGoCoin() {
    // Too few gems: the failed payment turns this popup to its gem page.
    if (!PlayerMgr::Instance().CostItem(Item::Gem, need)) return;
    // Counted only after the gems have been taken, so a failed payment doesn't use up an exchange.
    ISave::SetInt(kBuyTimesKey, ToInt(ISave::GetInt(kBuyTimesKey, 0) + 1.0));
    BtnClose();
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) {
        effects->PlayFlyCoin(coinNumber->node->Position(), false, coin);
    } else {
        // Without the effects there is no flight to carry the coins, so they are added directly.
        PlayerMgr::Instance().AddItem(Item::Coin, coin, ItemGetType::Award);
    }
}

}  // namespace fm
