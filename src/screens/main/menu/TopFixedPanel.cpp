/*
 * Keeps the coin and gem balances and the sale rate on a fixed page and passes on the taps of its
 * buttons. Awake finds the widgets that the other methods use, Start ties the two balances to
 * ShowBalance, and Active writes the rate from Data::saleMin. UpdateSaleTween counts the rate from
 * one number to another, while UpdateSale cuts such a count short and shows the present rate; both
 * work on the one `tween`. TextNum uses no state of the page, so OfflineUIPanel counts its own
 * amount with it.
 */
#include "screens/main/menu/TopFixedPanel.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/store/ShopEvent.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kDecimals = 2;

}  // namespace

TopFixedPanel::TopFixedPanel() : VoUIPage(UIType::Fixed, UIMode::DoNothing, UICollider::WithBg) {
    uiPath = GamePath::TopFixedPanel;
    needShowAnim = false;
    needHideAnim = false;
}

void TopFixedPanel::Awake(Ref<Node>) {
    saleNum = Find<MyText>("saleNum");
    totalCoinNumTxt = Find<MyText>("totalCoinNumTxt");
    totalGemNumTxt = Find<MyText>("totalGemNumTxt");
    gemAddBtn = Find<MyButton>("gemAddBtn");
    coinAddBtn = Find<MyButton>("coinAddBtn");
    btnInfo = Find<Button>("btnInfo");
    saleSpeedContent = Find<RectTransform>("saleSpeedContent");
    coinContent = Find<RectTransform>("coinContent");
    gemContent = Find<RectTransform>("gemContent");
    coinIconImg = Find<RectTransform>("coinIconImg");
    node = Find<RectTransform>("fixed");
}

void TopFixedPanel::InitEventListener() {
    AddUIEventListener(gemAddBtn, {this, &TopFixedPanel::OnGemAdd});
    AddUIEventListener(coinAddBtn, {this, &TopFixedPanel::OnCoinAdd});
    // A plain Button is listened to through its onClick, so this subscription is held here and
    // cancelled in UIOnDestroy.
    if (btnInfo) infoSubscription_ = btnInfo->onClick.Add(this, &TopFixedPanel::OnInfo);
}

void TopFixedPanel::OnGemAdd() {
    // While the guide runs, a tap here does nothing; the other two buttons keep the same rule.
    if (UIGuide::isGuide) return;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnShop();
}

void TopFixedPanel::OnCoinAdd() {
    if (UIGuide::isGuide) return;
    ShopEvent::showShopPanel.Raise(ShopPanelTab::Coin);
}

void TopFixedPanel::OnInfo() {
    if (UIGuide::isGuide) return;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnDoubleUI();
}

void TopFixedPanel::Start() {
    PlayerMgr& player = PlayerMgr::Instance();
    // The subscriptions belong to the page's node, so that they end with it.
    if (const auto coins = player.GetPropByItemType(Item::Coin)) {
        coinSubscription_ =
            coins->Subscribe(gameObject, [this](double value) { ShowBalance(totalCoinNumTxt, coinContent, value); });
    }
    if (const auto gems = player.GetPropByItemType(Item::Gem)) {
        gemSubscription_ =
            gems->Subscribe(gameObject, [this](double value) { ShowBalance(totalGemNumTxt, gemContent, value); });
    }
}

void TopFixedPanel::ShowBalance(const Ref<MyText>& text, const Ref<RectTransform>& box, double value) {
    if (text) text->SetContent(UnitUtils::ConvertToUnit(value, kDecimals));
    // The pill grows with the number at once, so that a flight aims at where the icon is now.
    if (box) Layout::Rebuild(*box->node);
}

void TopFixedPanel::Active() {
    VoUIPage::Active();
    // Without page data the rate keeps the text it had.
    if (!_data()) return;
    if (saleNum) saleNum->SetContent(UnitUtils::ConvertToUnit(Data::saleMin, kDecimals));
    if (saleSpeedContent) Layout::Rebuild(*saleSpeedContent->node);
}

void TopFixedPanel::UpdateSale() {
    // The count goes first, as its next step would write over the text that ShowSale sets.
    if (tween.IsPlaying()) tween.Kill();
    if (saleSpeedContent) {
        // A count cut short may have left the box still growing, which would carry on past this.
        Tween::KillAll(saleSpeedContent->node);
        saleSpeedContent->node->SetLocalScale(1);
    }
    // This also turns the number white again, which a count otherwise does only in its end action.
    ShowSale();
}

void TopFixedPanel::ShowSale() {
    if (!saleNum) return;
    saleNum->SetContent(UnitUtils::ConvertToUnit(Data::saleMin, kDecimals));
    saleNum->color = kWhite;
}

void TopFixedPanel::UpdateSaleTween(double startNum, double toNum) {
    if (tween.IsPlaying()) tween.Kill();
    // The lambdas hold the node by value, so the end action shrinks the same box that the start
    // action grew.
    const Ref<Node> box = saleSpeedContent ? saleSpeedContent->node : nullptr;
    tween = TextNum(
        saleNum, startNum, toNum, kCountSeconds, 0,
        [this, box] {
            if (saleNum) saleNum->color = kRiseColor;
            Tween::Scale(box, kCountScale, kScaleSeconds);
        },
        [this, box] {
            if (saleNum) saleNum->color = kWhite;
            Tween::Scale(box, 1, kScaleSeconds);
        });
}

// Counts evenly from startNum to toNum and writes the formatted number with the suffix at each
// step: from 100 to 300, half of `time` shows 200. The step holds its own copies of text and
// suffix, as it runs long after this call returns. It writes through `text` unchecked, so that
// must not be null. The caller keeps the returned tween to be able to stop the count.
Tween TopFixedPanel::TextNum(Ref<MyText> text, double startNum, double toNum, float time, float /*delay*/,
                             Tween::Callback startAction, Tween::Callback endAction, std::string suffix) {
    Tween count = Tween::Value<double>(text, startNum, toNum, time, [text, suffix = std::move(suffix)](double value) {
                      text->SetContent(UnitUtils::ConvertToUnit(value, kDecimals) + suffix);
                  }).SetEase(Ease::Linear);
    if (startAction) count.OnStart(std::move(startAction));
    if (endAction) count.OnComplete(std::move(endAction));
    return count;
}

void TopFixedPanel::ActiveUI(bool active) {
    // Only the "fixed" node is switched, so the page and its subscriptions stay as they are.
    if (node) node->node->SetActive(active);
}

void TopFixedPanel::UIOnDestroy() {
    // The actions of the count and the balance handlers use `this`, so they are ended before the
    // base class takes the page down.
    tween.Kill();
    coinSubscription_.Cancel();
    gemSubscription_.Cancel();
    infoSubscription_.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
