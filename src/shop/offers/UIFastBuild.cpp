/*
 * Shows a popup over the main screen for one farm and completes that farm's site once a rewarded
 * ad has paid for it. OpenUI stores the farm id that the ad's callback reads later, so it has to
 * run before BtnWatch.
 */
#include "shop/offers/UIFastBuild.h"

#include "engine/scene/Schema.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "state/IGame.h"

namespace fm {

void UIFastBuild::Describe(Schema& schema) {
    schema.Method("BtnWatch", &UIFastBuild::BtnWatch);
    schema.Method("BtnCancle", &UIFastBuild::BtnCancle);
}

void UIFastBuild::OpenUI(int id) {
    farmId = id;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(node);
}

void UIFastBuild::BtnWatch() {
    ZqAdsInterface::ShowRewardAd(AdTag::WatchBuild, {this, &UIFastBuild::WatchAdCallBack});
}

void UIFastBuild::BtnCancle() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIFastBuild::WatchAdCallBack(bool isSuccess) {
    // Without a reward the popup stays open, so the ad can be tried again.
    if (!isSuccess) return;
    BtnCancle();
    if (const Ref<SceneObjMgr> sites = SceneObjMgr::Current()) sites->Complete(farmId);
}

}  // namespace fm
