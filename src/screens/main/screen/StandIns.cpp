// stand-in: bodies of neighbours' methods that the main screen and its menu call, until their owners' are merged.

#include "foundation/names/GamePath.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/options/OptionPanel.h"
#include "screens/main/options/UIGoodGame.h"

namespace fm {

void UIGoodGame::Open() {}                                         // stand-in
void UIFarmUp::Open(int /*farmId*/, bool /*showGuideUpgrade*/) {}  // stand-in
void UIFarmUp::OpenManager(int /*farmId*/) {}                      // stand-in
void UIBuildingInfo::Open(int /*page*/) {}                         // stand-in
void SceneObjMgr::Load() {}                                        // stand-in
void FarmManagementMgr::SaveData() {}                              // stand-in

// stand-in
OptionPanel::OptionPanel() : VoUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None) {
    uiPath = GamePath::OptionPanel;
}

// stand-in
TopFixedPanel::TopFixedPanel() : VoUIPage(UIType::Fixed, UIMode::DoNothing, UICollider::None) {
    uiPath = GamePath::TopFixedPanel;
    needShowAnim = false;
    needHideAnim = false;
}

}  // namespace fm
