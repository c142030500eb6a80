#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIShop : public Component {
public:
    void UpdateBtnState() {}  // TODO(boxes)
    /// Whether the shop has something to take.
    bool RedShop() const { return false; }  // TODO(boxes)
    static inline float refreshTime = 0;    // TODO(boxes)
};

}  // namespace fm
