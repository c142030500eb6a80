#pragma once

#include "shop/store/pages/ShopGoodsPanel.h"

namespace fm {

/// The shop's tab of gem packs, bought in the store.
class GemPanel : public ShopGoodsPanel {
public:
    GemPanel();
};

}  // namespace fm
