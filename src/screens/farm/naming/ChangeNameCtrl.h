#pragma once

#include "engine/core/Object.h"

namespace fm {

class ChangeNameCtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(naming)
};

}  // namespace fm
