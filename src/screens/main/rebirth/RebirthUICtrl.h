#pragma once

#include "engine/core/Object.h"

namespace fm {

class RebirthUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(rebirth)
};

}  // namespace fm
