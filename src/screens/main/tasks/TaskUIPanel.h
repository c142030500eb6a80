#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class TaskUIPanel : public VoUIPage {
public:
    void UpdateBtnState() {}  // TODO(tasks)
};

}  // namespace fm
