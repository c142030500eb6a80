// stand-in: the neighbours' methods that the farm window calls, until their owners' versions are merged.

#include "engine/scene/Node.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in
// stand-in
// stand-in
void SceneObjMgr::HideCanUpVfx() {}                    // stand-in

}  // namespace fm
