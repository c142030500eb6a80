#pragma once

#include "engine/core/Object.h"

namespace fm {

class TaskUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(tasks)
};

}  // namespace fm
