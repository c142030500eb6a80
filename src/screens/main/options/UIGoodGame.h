/*
 * The star rating popup; Open resets it and restarts its animations.
 */
#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIGoodGame : public Component {
public:
    void Open();
};

}  // namespace fm
