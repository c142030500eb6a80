#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIShop : public Component {
public:
    void UpdateBtnState() {}              // TODO(boxes)
    static inline float refreshTime = 0;  // TODO(boxes)
};

}  // namespace fm
