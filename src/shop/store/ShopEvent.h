#pragma once

#include "engine/reactive/Event.h"
#include "shop/store/ShopPanelTab.h"

namespace fm {

struct ShopEvent {
    static inline Event<bool> onHasDoubleGiftBagStateChange;  // TODO(store)
    /// Opens the shop page on that tab.
    static inline Event<ShopPanelTab> showShopPanel;  // TODO(store)
};

}  // namespace fm
