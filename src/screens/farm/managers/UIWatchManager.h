#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIWatchManager : public Component {
public:
    void UpdateBuyAlready() {}  // TODO(managers)
};

}  // namespace fm
