// The main screen's side of the store: the no-ads and subscription buttons, and the subscription's offer at start.

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/UICtrl.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/store/popups/UIAds.h"
#include "shop/store/popups/UIGoldVip.h"
#include "state/IGame.h"

namespace fm {
namespace {

/// How long the subscription's button stays after today's reward, for the flight to land and be seen.
constexpr float kGoldVipLinger = 300;

Ref<Node> Badge(const Ref<Node>& button) {
    return button && button->ChildCount() > 0 ? button->Child(0) : nullptr;
}

}  // namespace

void UIMainMenuPanel::UpdateNoAdsActive() {
    if (!btnNoAds) return;
    // The recommended offer takes the slot while its entry shows.
    const bool slotTaken = recommendEnterBtn && recommendEnterBtn->IsActive();
    const bool shown = !IGame::noAds && IGame::noAdsBtnHidden && !slotTaken;
    btnNoAds->SetActive(shown);
    if (!shown) return;
    if (const Ref<Node> slot = btnNoAds->Parent(); slot && !slot->IsActive()) slot->SetActive(true);
}

void UIMainMenuPanel::BtnNoAds() {
    if (!uiAds) return;
    OpenUI(uiAds->node);
    uiAds->Open();
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "Btn_NoAds"}});
    KelAnalystic::Analystic("purchase_new", {{"ui_pos", "newremoveads"}});
}

void UIMainMenuPanel::BtnGoldVip() {
    if (!uiGoldVip) return;
    OpenUI(uiGoldVip->node);
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "Btn_GoldVip"}});
}

void UIMainMenuPanel::InitGoldVip() {
    const bool nothingToCollect = IGame::subscribe && !IGame::canGetRewardSubscribe;
    // A new player's opening keeps the subscription button back with the daily login, until the end of the opening
    // or the farm's first name brings both.
    const bool heldBack =
        !UIGuide::guideComplete && !UIGuide::startPastOpening && ChangeNameMgr::Instance().isFirstChange();
    SetShown(btnGoldVip, !nothingToCollect && !heldBack);
    SetShown(Badge(btnGoldVip), IGame::subscribe && IGame::canGetRewardSubscribe);
}

void UIMainMenuPanel::UpdateSubscribe() {
    SetShown(Badge(btnGoldVip), false);
    Timer::After(this, kGoldVipLinger, [this] { SetShown(btnGoldVip, false); });
}

void UIMainMenuPanel::TipInitIAP() {
    if (IGame::tipOnce || IGame::subscribe || UIGuide::isGuide || !uiGoldVip) {
        if (const auto& offline = UICtrl::Instance().offlineUICtrl) offline->FristShowOfflinePanel();
        return;
    }
    TipSubscribe();
}

void UIMainMenuPanel::TipSubscribe() {
    IGame::tipOnce = true;
    BtnGoldVip();
}

}  // namespace fm
