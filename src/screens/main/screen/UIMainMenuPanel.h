#pragma once

#include "foundation/SceneSingleton.h"

namespace fm {

class UIMainMenuPanel : public SceneSingleton<UIMainMenuPanel> {
public:
    void CloseGuideDoor() {}     // TODO(tutorial)
    void CloseGuidePark() {}     // TODO(tutorial)
    void CloseGuideUpgrade() {}  // TODO(tutorial)
};

}  // namespace fm
