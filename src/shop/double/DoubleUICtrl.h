#pragma once

#include "engine/core/Object.h"

namespace fm {

class DoubleUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(double)
};

}  // namespace fm
