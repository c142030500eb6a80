// The main screen's buttons that open the popups of other features.

#include "engine/scene/Node.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/box/UIBox.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/options/UIGoodGame.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/UIUpgrade.h"
#include "shop/offers/UIBag.h"
#include "state/Data.h"

namespace fm {
namespace {

// The tabs of the farm-management window.
constexpr int kBuildTab = 0;
constexpr int kCampaignTab = 1;
constexpr int kDecorationTab = 2;
constexpr int kReportTab = 3;

// The order of the tests is the priority: a tutorial step picks its own tab first, so the player
// lands where the guide points even if an upgrade is also affordable. With no such step, an
// upgradable farm and a buildable decoration together give tab 0, and neither gives the report,
// tab 3.
int BuildInfoTab() {
    if (UIGuide::IsChicken()) return kBuildTab;
    if (UIGuide::IsAdGuide()) return kCampaignTab;
    if (UIGuide::IsZhuangshi()) return kDecorationTab;
    if (Data::CanUpgradeNextFarm()) return kBuildTab;
    if (Data::canBuildCommon) return kDecorationTab;
    return kReportTab;
}

void SendPressed(const char* buttonPosition) {
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", buttonPosition}});
}

}  // namespace

void UIMainMenuPanel::BtnBuildInfo() {
    if (uiBuildingInfo) uiBuildingInfo->Open(BuildInfoTab());
    // Sent even when there is no window to open: it counts presses, not openings.
    SendPressed("Btn_AdActivity");
}

void UIMainMenuPanel::BtnCloseBuildInfo() {
    if (uiBuildingInfo) CloseUI(uiBuildingInfo->node);
}

void UIMainMenuPanel::BtnGoodGames() {
    if (!uiGoodGame) return;
    OpenUI(uiGoodGame->node);
    uiGoodGame->Open();
}

void UIMainMenuPanel::BtnAirPlane() {
    if (uiAirPlane) {
        OpenUI(uiAirPlane->node);
        uiAirPlane->Open();
    }
    SendPressed("Btn_AirPlane");
}

void UIMainMenuPanel::BtnUpgrade() {
    if (!uiUpgrade) return;
    OpenUI(uiUpgrade->node);
    uiUpgrade->Open();
}

void UIMainMenuPanel::BtnShop() {
    // While the shop is shown, another press does nothing, so Open does not run a second time on
    // it.
    if (!uiShop || IsShown(uiShop->node)) return;
    OpenUI(uiShop->node);
    uiShop->Open();
}

void UIMainMenuPanel::BtnBox() {
    // The box and the turnplate share one window and differ in the flag given to Open; whichever
    // is shown first keeps the window until it closes.
    if (!uiBox || IsShown(uiBox->node)) return;
    OpenUI(uiBox->node);
    uiBox->Open(true);
}

void UIMainMenuPanel::OpenTurnplate() {
    if (!uiBox || IsShown(uiBox->node)) return;
    // Counted after the guard, so a call that opens nothing is not reported.
    KelAnalystic::Analystic("Roulette_Show");
    OpenUI(uiBox->node);
    uiBox->Open(false);
}

void UIMainMenuPanel::BtnFarmUp(int farmId, bool showGuideUpgrade) {
    if (uiFarmUp) uiFarmUp->Open(farmId, showGuideUpgrade);
}

void UIMainMenuPanel::BtnManager(int farmId) {
    if (uiFarmUp) uiFarmUp->OpenManager(farmId);
}

void UIMainMenuPanel::BtnGrowBag() {
    OpenUI(uiBag);
}

}  // namespace fm
