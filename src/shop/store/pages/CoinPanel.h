#pragma once

#include "shop/store/pages/ShopGoodsPanel.h"

namespace fm {

/// The shop's tab of coin packs, bought with gems. Each pack is some minutes of the world's income.
class CoinPanel : public ShopGoodsPanel {
public:
    CoinPanel();
};

}  // namespace fm
