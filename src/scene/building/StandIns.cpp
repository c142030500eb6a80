// Bodies for what other parts of the game declare and build; they give way to the real ones.

#include "engine/core/Math.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in: the main screen's start, as far as the sites and signs go.
void UIMainMenuPanel::OnStart() {
    if (const Ref<SceneObjMgr> sites = SceneObjMgr::Current()) sites->Load();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) {
        hub->UpdateUnlockObj();
        hub->UpdateUnlockObjArrow();
        hub->InitManagerFarm();
    }
}
void UIMainMenuPanel::BtnCloseBuildInfo() {}                                   // stand-in
void UIMainMenuPanel::UpdateBagRed() {}                                        // stand-in
void UIMainMenuPanel::SetGuideUpgrade() {}                                     // stand-in
void UIMainMenuPanel::BtnScreen() {}                                           // stand-in
void UIBuildingInfo::Open(int /*page*/) {}                                     // stand-in
void UIFarmUp::ShowBuildEffect(Vec3 /*targetPos*/, bool /*showAirEffect*/) {}  // stand-in

}  // namespace fm
