#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIGotoGem : public Component {
public:
    void Open(int /*page*/, double /*needCoin*/) {}  // TODO(store)
};

}  // namespace fm
