#pragma once

#include "engine/core/Object.h"

namespace fm {

class MainMenuUICtrl : public Object {
public:
    void RefreshSaleSpeedUI() {}  // TODO(menu)
    void OnCloseGame() {}         // TODO(menu)
};

}  // namespace fm
