#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class FarmUIPanel : public VoUIPage {
public:
    void Refresh() override {}  // TODO(upgrade)
};

}  // namespace fm
