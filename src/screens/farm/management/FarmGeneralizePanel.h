#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// The older farm management page, which nothing opens.
class FarmGeneralizePanel : public VoUIPage {
public:
    void Refresh() override {}  // TODO(farmpage)
};

}  // namespace fm
