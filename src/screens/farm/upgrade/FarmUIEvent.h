#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The tabs of the older farm page.
enum class FarmUIPanelTab { None = 0, Upgrade = 1, Generalize = 2 };

/// Fixed numbers of the farm level screens.
struct FarmUIConst {
    /// No rule reads it.
    static constexpr int maxWaiterCount = 5;
};

/// The farm level screens' requests and their outcomes, each for a farm id. A request asks `FarmUICtrl` for a level; a
/// success says that the level has been granted, and its listener applies it before the raise returns.
struct FarmUIEvent {
    // The older farm page.
    static inline Event<FarmUIPanelTab> onBtnTabClick;
    static inline Event<> onPanelClose;
    static inline Event<int /*farmId*/> onShowFarmUIPanel;

    // Requests. The price has been paid by whoever raises it; the controller charges the others.
    static inline Event<int /*farmId*/> onPriceLvUp;
    static inline Event<int /*farmId*/> onWaiterLvUp;
    static inline Event<int /*farmId*/> onTradeLvUp;
    static inline Event<int /*farmId*/> onFarmerLvUp;
    static inline Event<int /*farmId*/> onProductSpeedLvUp;

    static inline Event<int /*farmId*/> onPriceLvUpSuccess;
    static inline Event<int /*farmId*/> onWaiterLvUpSuccess;
    static inline Event<int /*farmId*/> onTradeLvUpSuccess;
    static inline Event<int /*farmId*/> onFarmerLvUpSuccess;
    static inline Event<int /*farmId*/> onProductSpeedLvUpSuccess;

    static inline Event<int /*farmId*/> onCustomerVipLvUp;
    static inline Event<int /*farmId*/> onFarmerVipLvUp;
    static inline Event<int /*farmId*/> onCropStrengthenLvUp;

    static inline Event<int /*farmId*/> onCustomerVipLvUpSuccess;
    static inline Event<int /*farmId*/> onFarmerVipLvUpSuccess;
    static inline Event<int /*farmId*/> onCropStrengthenLvUpSuccess;
};

}  // namespace fm
