#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "shop/store/ShopPanelTab.h"

namespace fm {

/// The requests of the shop's pages, and the news of the gift bag.
struct ShopEvent {
    /// Opens the shop page on that tab.
    static inline Event<ShopPanelTab> showShopPanel;
    static inline Event<ShopPanelTab> onBtnTabClick;
    static inline Event<> onPanelClose;
    /// Buys the gem goods row of that id; its gems fly from the position.
    static inline Event<int, Vec3> onBuyGemGoods;
    /// Buys the coin goods row of that id, for gems; its coins fly from the position.
    static inline Event<int, Vec3> onBuyCoinGoods;
    /// Whether the gift bag that doubles income is owned.
    static inline Event<bool> onHasDoubleGiftBagStateChange;
    static inline Event<int> onBuyNewPlayerGift;
};

}  // namespace fm
