/*
 * Finds the widgets that the offer pages share, ties the buttons to handlers and switches between
 * the ad-removal button and its note. The ad and decline handlers are left to each page. Awake has
 * to run before InitEventListener, which uses the buttons found there.
 */
#include "shop/boosts/VipOfferPanel.h"

#include "engine/scene/Node.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/popups/UIAds.h"
#include "state/IGame.h"

namespace fm {

VipOfferPanel::VipOfferPanel(const char* path) : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = path;
}

void VipOfferPanel::Awake(Ref<Node>) {
    noThanksBtn = Find<MyButton>("noThanksBtn");
    adBtn = Find<MyButton>("adBtn");
    btnOpenUIAds = Find<MyButton>("btnOpenUIAds");
    alreadyBuy = Find<MyText>("alreadyBuy");
    effectDesTxt = Find<MyText>("effectDesTxt");
}

// The handlers are virtual, so these member pointers reach the derived page's own OnAdBtnClick and
// OnNoThanksBtnClick.
void VipOfferPanel::InitEventListener() {
    AddUIEventListener(noThanksBtn, {this, &VipOfferPanel::OnNoThanksBtnClick});
    AddUIEventListener(adBtn, {this, &VipOfferPanel::OnAdBtnClick});
    AddUIEventListener(btnOpenUIAds, {this, &VipOfferPanel::onBtnOpenUIAds});
}

void VipOfferPanel::Active() {
    VoUIPage::Active();
    UpdateBuyAlready();
}

// One of the two shows at a time, as both follow IGame::noAds. A page without either widget is
// accepted.
void VipOfferPanel::UpdateBuyAlready() {
    if (btnOpenUIAds) btnOpenUIAds->node->SetActive(!IGame::noAds);
    if (alreadyBuy) alreadyBuy->node->SetActive(IGame::noAds);
}

void VipOfferPanel::onBtnOpenUIAds() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Without a main screen or its popup the click does nothing.
    if (!main || !main->uiAds) return;
    main->OpenUI(main->uiAds->node);
    main->uiAds->Open();
}

// Each pair must match one added in InitEventListener; a button added there needs its removal
// here.
void VipOfferPanel::UIOnDestroy() {
    RemoveUIEventListener(noThanksBtn, {this, &VipOfferPanel::OnNoThanksBtnClick});
    RemoveUIEventListener(adBtn, {this, &VipOfferPanel::OnAdBtnClick});
    RemoveUIEventListener(btnOpenUIAds, {this, &VipOfferPanel::onBtnOpenUIAds});
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
