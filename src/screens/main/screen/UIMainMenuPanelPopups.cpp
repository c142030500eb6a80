// The popups of the main screen: their animation, and which of them count as an open window.

#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/box/UIBox.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/options/UIGoodGame.h"
#include "screens/main/race/UIMatch.h"
#include "screens/main/screen/UILoading.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskRewardLogic.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/UIUpgrade.h"
#include "shop/double/UIDouble.h"
#include "shop/login/UILogin.h"
#include "shop/offers/UIBag.h"
#include "shop/offers/UIFastBuild.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/offers/UIStockSpeed.h"
#include "shop/store/popups/UIAds.h"
#include "shop/store/popups/UIGoldVip.h"
#include "shop/store/popups/UIGotoGem.h"

namespace fm {
// Fades the popup in while it slides from kPopupOffset to its place. The finish action runs once
// the animation is complete, and for the multiplier popup isOpenBtnDouble stays set until after
// that action.
void UIMainMenuPanel::OpenUI(Ref<Node> ui, std::function<void()> finishAction) {
    if (!ui) return;
    const bool isMultiplier = ui == doubleNode;
    if (isMultiplier) isOpenBtnDouble = true;

    // A popup asked for again while it closes opens after all: its close must not switch it off later.
    if (const auto closing = closings.find(ui->InstanceId()); closing != closings.end()) {
        closing->second.Kill();
        closings.erase(closing);
    }
    const Ref<AlphaGroup> group = ui->GetOrAdd<AlphaGroup>();
    const Ref<RectTransform> rect = ui->Get<RectTransform>();
    group->alpha = 0;
    // A close that was killed above never reaches its last step, which gives touches back, so they
    // are given back here.
    group->interactable = true;
    if (rect) rect->SetAnchoredPosition(kPopupOffset);

    sequence = Sequence::Create(ui).Append(Tween::Fade(group, 1, kPopupSeconds));
    // Joined, so the slide runs beside the fade; a popup without a RectTransform only fades.
    if (rect) sequence.Join(Tween::AnchoredMove(rect, {0, 0}, kPopupSeconds).SetEase(Ease::OutBack));
    sequence.OnComplete([this, isMultiplier, finishAction = std::move(finishAction)] {
        if (finishAction) finishAction();
        if (isMultiplier) isOpenBtnDouble = false;
    });
    // Switched on after the alpha and position are set, so it is never drawn at full strength in
    // its final place first.
    ui->SetActive(true);
}

// The node stays active until the animation ends, and its entry in closings marks it as on its way
// out. A second call in that time is ignored and does not restart the fade.
void UIMainMenuPanel::CloseUI(Ref<Node> ui) {
    if (!ui || closings.contains(ui->InstanceId())) return;
    const Ref<AlphaGroup> group = ui->GetOrAdd<AlphaGroup>();
    const Ref<RectTransform> rect = ui->Get<RectTransform>();
    // Until it is gone it takes every touch and acts on none, so a second tap cannot buy or claim again.
    group->interactable = false;

    sequence = Sequence::Create(ui).Append(Tween::Fade(group, 0, kPopupSeconds));
    if (rect) sequence.Join(Tween::AnchoredMove(rect, kPopupOffset, kPopupSeconds).SetEase(Ease::InBack));
    const std::uint64_t id = ui->InstanceId();
    sequence.OnComplete([this, ui, group, id] {
        closings.erase(id);
        ui->SetActive(false);
        group->interactable = true;
    });
    // Through this entry OpenUI and ShowUIAtOnce find the close they have to kill, and IsShown
    // knows the popup is leaving.
    closings[id] = sequence;
}

// Sets directly what OpenUI ends with. Alpha and position have to be written because an earlier
// CloseUI leaves the popup transparent and at kPopupOffset.
void UIMainMenuPanel::ShowUIAtOnce(Ref<Node> ui) {
    if (!ui) return;
    if (const auto closing = closings.find(ui->InstanceId()); closing != closings.end()) {
        closing->second.Kill();
        closings.erase(closing);
    }
    const Ref<AlphaGroup> group = ui->GetOrAdd<AlphaGroup>();
    group->alpha = 1;
    group->interactable = true;
    if (const Ref<RectTransform> rect = ui->Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    ui->SetActive(true);
}

// Stricter than isOpen: for the kPopupSeconds of a close the node is still active, so isOpen
// counts it as open while this already says no.
bool UIMainMenuPanel::IsShown(const Ref<Node>& ui) const {
    return ui && ui->IsActive() && !closings.contains(ui->InstanceId());
}

// A popup counts only if it is listed here, so a new one that should block the hints has to be
// added. Absent ones are passed over.
bool UIMainMenuPanel::isOpen() const {
    const auto active = [](const auto& popup) { return popup && popup->node->IsActive(); };
    return active(uiAirPlane) || active(uiGuide) || active(uiMatch) || active(uiAds) || active(uiUpgrade) ||
           active(uiGoodGame) || active(uiDouble) || active(uiFastBuild) || active(uiLoading) || active(uiStockSpeed) ||
           active(uiFarmUp) || active(uiLogin) || active(uiShop) || active(uiBox) || active(uiBuildingInfo) ||
           active(uiGotoGem) || active(uiUnlockMatch) || active(uiWatchManager) || active(uiGoldVip) || active(uiBag) ||
           active(taskRewardLogic) || active(newPlayerPanel);
}

void UIMainMenuPanel::BtnOpenUILoading() {
    if (!uiLoading) return;
    OpenUI(uiLoading->node);
    // Back to 0 on each opening, so no count is carried over from the last time.
    uiLoading->timeCount = 0;
}

void UIMainMenuPanel::BtnCloseUILoading() {
    if (uiLoading) CloseUI(uiLoading->node);
}

void UIMainMenuPanel::UpdateUIState() {
    if (uiMatch && uiMatch->node->IsActive()) uiMatch->UpdateLevelImage();
}

}  // namespace fm
