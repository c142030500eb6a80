#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class FarmUpgradePanel : public VoUIPage {
public:
    void RefreshPriceInfoUI() {}  // TODO(farmpage)
};

}  // namespace fm
