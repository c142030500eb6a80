/*
 * Frames the gem and coin tabs and marks the chosen one. A tab press changes nothing here: it
 * raises onBtnTabClick, and the marks follow ShopData::curTab the next time Active runs, so the
 * tab has to be set before the page is shown again. Hiding or destroying the page raises
 * onPanelClose.
 */
#include "shop/store/pages/ShopPanel.h"

#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopRecords.h"
#include "shop/store/pages/CoinPanel.h"
#include "shop/store/pages/GemPanel.h"

namespace fm {
ShopPanel::ShopPanel() : VoUIPage(UIType::Normal, UIMode::HideOther, UICollider::WithBg) {
    uiPath = GamePath::ShopPanel;
    // Sub-pages are bound under the numbers of their tabs, 1 for gems and 2 for coins; None, 0,
    // has no page.
    BindSubPanel(static_cast<int>(ShopPanelTab::Gem), std::make_shared<GemPanel>());
    BindSubPanel(static_cast<int>(ShopPanelTab::Coin), std::make_shared<CoinPanel>());
}

void ShopPanel::Awake(Ref<Node>) {
    goBackBtn = Find<MyButton>("goBackBtn");
    gemTabBtn = Find<MyButton>("gemTabBtn");
    coinTabBtn = Find<MyButton>("coinTabBtn");
    gemNameTxt = Find<MyText>("gemNameTxt");
    coinNameTxt = Find<MyText>("coinNameTxt");
    gemSelectImg = Find("gemSelectImg");
    coinSelectImg = Find("coinSelectImg");
    titleTxt = Find("titleTxt");
}

void ShopPanel::InitEventListener() {
    AddUIEventListener(goBackBtn, {this, &ShopPanel::Hide});
    AddUIEventListener(gemTabBtn, {this, &ShopPanel::OnGemTabClick});
    AddUIEventListener(coinTabBtn, {this, &ShopPanel::OnCoinTabClick});
}

void ShopPanel::Start() {
    // Neither tab is marked until Active finds a record that names one.
    SetShown(gemSelectImg, false);
    SetShown(coinSelectImg, false);
}

void ShopPanel::Active() {
    VoUIPage::Active();
    if (const Ref<ShopData> shopData = _data().As<ShopData>()) ShowTabState(*shopData);
}

void ShopPanel::ShowTabState(const ShopData& shopData) {
    // With the tab None both flags are false, so neither tab is shown as chosen.
    const bool gem = shopData.curTab == ShopPanelTab::Gem;
    const bool coin = shopData.curTab == ShopPanelTab::Coin;
    ShowTabs({{gemSelectImg, gemNameTxt, gem}, {coinSelectImg, coinNameTxt, coin}});
}

void ShopPanel::Hide() {
    // The page is hidden before the event goes out, so its listeners run after the page's own
    // closing work.
    VoUIPage::Hide();
    ShopEvent::onPanelClose.Raise();
}

void ShopPanel::UIOnDestroy() {
    RemoveUIEventListener(goBackBtn, {this, &ShopPanel::Hide});
    RemoveUIEventListener(gemTabBtn, {this, &ShopPanel::OnGemTabClick});
    RemoveUIEventListener(coinTabBtn, {this, &ShopPanel::OnCoinTabClick});
    // Raised here as well, so that a page destroyed without being hidden still reports its
    // closing. One that was hidden first reports it twice, so listeners have to bear a repeat.
    ShopEvent::onPanelClose.Raise();
    VoUIPage::UIOnDestroy();
}

void ShopPanel::OnGemTabClick() {
    ShopEvent::onBtnTabClick.Raise(ShopPanelTab::Gem);
}

void ShopPanel::OnCoinTabClick() {
    ShopEvent::onBtnTabClick.Raise(ShopPanelTab::Coin);
}

}  // namespace fm
