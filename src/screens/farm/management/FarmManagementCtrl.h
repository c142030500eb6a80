#pragma once

#include "engine/core/Object.h"

namespace fm {

class FarmManagementCtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(finance)
};

}  // namespace fm
