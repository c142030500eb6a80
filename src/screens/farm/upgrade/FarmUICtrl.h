#pragma once

#include "engine/core/Object.h"

namespace fm {

class FarmUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(upgrades)
};

}  // namespace fm
