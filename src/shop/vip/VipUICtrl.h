#pragma once

#include "engine/core/Object.h"

namespace fm {

class VipUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(vip)
};

}  // namespace fm
