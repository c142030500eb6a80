// stand-in: bodies of neighbours' methods that the main screen and its menu call, until their owners' are merged.

#include "scene/building/SceneObjMgr.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"

namespace fm {

void UIBuildingInfo::Open(int /*page*/) {}                         // stand-in
void FarmManagementMgr::SaveData() {}                              // stand-in

}  // namespace fm
