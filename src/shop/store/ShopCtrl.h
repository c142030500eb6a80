#pragma once

#include "engine/core/Object.h"

namespace fm {

class ShopCtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(store)
};

}  // namespace fm
