// Bodies for what other parts of the shop and the offline earnings declare, until their own arrive.

#include "foundation/names/GamePath.h"
#include "screens/main/offline/OfflineAgentPanel.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/pages/GiftBagPanel.h"
#include "shop/store/popups/UIGoldVip.h"

namespace fm {

void ShopCtrl::ShowUI(ShopPanelTab /*tab*/) {}         // stand-in
void ShopCtrl::OnBtnTabClick(ShopPanelTab /*tab*/) {}  // stand-in
void ShopCtrl::ShowPanel(ShopPanelTab /*tab*/) {}      // stand-in
void ShopCtrl::RefreshUI() {}                          // stand-in
void ShopCtrl::OnPanelClose() {}                       // stand-in
void ShopCtrl::OnProductInitComplete() {}              // stand-in
void ShopCtrl::ShowGiftBagPanel() {}                   // stand-in

void GiftBagPanel::Fly() {}  // stand-in

// stand-in: borrows a template that exists, and goes at once.
OfflineAgentPanel::OfflineAgentPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::TipUIPanel;
}
void OfflineAgentPanel::Active() {  // stand-in
    Hide();
}

void UIGoldVip::UpdateUI() {}  // stand-in

}  // namespace fm
