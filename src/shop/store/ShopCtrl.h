#pragma once

#include "engine/core/Object.h"

namespace fm {

class ShopCtrl : public Object {
public:
    void SetRecommend(bool /*isFree*/) {}  // TODO(store)
    void CreateLiberty() {}                // TODO(store)
    void OnCloseGame() {}                  // TODO(store)
};

}  // namespace fm
