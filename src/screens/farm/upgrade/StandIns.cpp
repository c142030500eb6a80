// stand-in: the neighbours' methods that the farm window calls, until their owners' versions are merged.

#include "engine/scene/Node.h"
#include "foundation/ui/UIUtility.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in
// stand-in
void UIMainMenuPanel::CloseUI(Ref<Node> window) {
    if (!window) return;
    const Vec3 rest = window->LocalPosition();
    UIUtility::Close(window, [window, rest] { window->SetLocalPosition(rest); });
}
// stand-in
void UIMainMenuPanel::BtnFarmUp(int farmId, bool showGuideUpgrade) {
    if (uiFarmUp) uiFarmUp->Open(farmId, showGuideUpgrade);
}
void UIMainMenuPanel::CloseGuideUpgradeOnOpen() {}     // stand-in
void UIMainMenuPanel::ShowGuideDouble() {}             // stand-in
void UIMainMenuPanel::GuideShowNewPlayerActivity() {}  // stand-in
void UIMainMenuPanel::ResetMatch() {}                  // stand-in
void UIMainMenuPanel::ResetMatchTime() {}              // stand-in
void UIMainMenuPanel::UpdateBtnBag() {}                // stand-in
void SceneObjMgr::HideCanUpVfx() {}                    // stand-in

}  // namespace fm
