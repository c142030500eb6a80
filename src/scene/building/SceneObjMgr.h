#pragma once

#include "foundation/SceneSingleton.h"

namespace fm {

class SceneObjMgr : public SceneSingleton<SceneObjMgr> {
public:
    void Load();
    bool isBuilding(int /*farmId*/) const { return false; }  // TODO(building)
    /// A finger holds that farm's speed button.
    bool IsFarmerSpeed(int /*farmId*/) const { return false; }  // TODO(building)
    void HideCanUpVfx();
};

}  // namespace fm
