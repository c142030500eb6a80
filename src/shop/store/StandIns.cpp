// Bodies for what other parts of the shop and the offline earnings declare, until their own arrive.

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

OfflineAgentPanel::OfflineAgentPanel()
    : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {}  // stand-in
void OfflineAgentPanel::Active() {}                                        // stand-in

void UIGoldVip::UpdateUI() {}  // stand-in

}  // namespace fm
