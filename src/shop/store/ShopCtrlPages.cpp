// The shop controller's side of its pages: which tab is open, when its rows are refilled, and the gift bag's page.

#include "foundation/ui/VoUIPage.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/pages/GiftBagPanel.h"
#include "shop/store/pages/ShopPanel.h"

namespace fm {
namespace {

bool ShopShown() {
    const Ref<ShopPanel> page = VoUIPage::GetPage<ShopPanel>();
    return page && page->isActive();
}

}  // namespace

void ShopCtrl::ShowUI(ShopPanelTab tab) {
    OnBtnTabClick(tab);
}

void ShopCtrl::OnBtnTabClick(ShopPanelTab tab) {
    ShopData& shopData = _mgr.GetData();
    // The open tab outlives a world that closes with the shop open, so it is left as it is only while it is shown.
    if (tab == ShopPanelTab::None || (tab == shopData.curTab && ShopShown())) return;
    shopData.curTab = tab;
    if (tab == ShopPanelTab::Coin) _mgr.SetCoinGoodsData();
    // Before the store is ready the gem rows keep what they had, and its ready call fills them.
    if (tab == ShopPanelTab::Gem && IAP_Ctrl::isInitialized()) _mgr.SetGemGoodsData();
    ShowPanel(tab);
}

void ShopCtrl::ShowPanel(ShopPanelTab tab) {
    VoUIPage::ShowPage<ShopPanel>(PageData(&_mgr.GetData()), static_cast<int>(tab));
}

void ShopCtrl::RefreshUI() {
    ShopData& shopData = _mgr.GetData();
    VoUIPage::ShowPage<ShopPanel>(PageData(&shopData), static_cast<int>(shopData.curTab));
}

void ShopCtrl::OnPanelClose() {
    _mgr.GetData().curTab = ShopPanelTab::None;
}

void ShopCtrl::OnProductInitComplete() {
    _mgr.SetGemGoodsData();
    if (ShopShown()) RefreshUI();
}

void ShopCtrl::ShowGiftBagPanel() {
    _mgr.SetGiftBagData();
    VoUIPage::ShowPage<GiftBagPanel>(PageData(&_mgr.GetGiftBagData()));
}

}  // namespace fm
