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
    using OnBtnTabClick = Event<FarmUIPanelTab>;
    static inline OnBtnTabClick onBtnTabClick;
    using OnPanelClose = Event<>;
    static inline OnPanelClose onPanelClose;
    using OnShowFarmUIPanel = Event<int /*farmId*/>;
    static inline OnShowFarmUIPanel onShowFarmUIPanel;

    // Requests. The price has been paid by whoever raises it; the controller charges the others.
    using OnPriceLvUp = Event<int /*farmId*/>;
    static inline OnPriceLvUp onPriceLvUp;
    using OnWaiterLvUp = Event<int /*farmId*/>;
    static inline OnWaiterLvUp onWaiterLvUp;
    using OnTradeLvUp = Event<int /*farmId*/>;
    static inline OnTradeLvUp onTradeLvUp;
    using OnFarmerLvUp = Event<int /*farmId*/>;
    static inline OnFarmerLvUp onFarmerLvUp;
    using OnProductSpeedLvUp = Event<int /*farmId*/>;
    static inline OnProductSpeedLvUp onProductSpeedLvUp;

    using OnPriceLvUpSuccess = Event<int /*farmId*/>;
    static inline OnPriceLvUpSuccess onPriceLvUpSuccess;
    using OnWaiterLvUpSuccess = Event<int /*farmId*/>;
    static inline OnWaiterLvUpSuccess onWaiterLvUpSuccess;
    using OnTradeLvUpSuccess = Event<int /*farmId*/>;
    static inline OnTradeLvUpSuccess onTradeLvUpSuccess;
    using OnFarmerLvUpSuccess = Event<int /*farmId*/>;
    static inline OnFarmerLvUpSuccess onFarmerLvUpSuccess;
    using OnProductSpeedLvUpSuccess = Event<int /*farmId*/>;
    static inline OnProductSpeedLvUpSuccess onProductSpeedLvUpSuccess;

    using OnCustomerVipLvUp = Event<int /*farmId*/>;
    static inline OnCustomerVipLvUp onCustomerVipLvUp;
    using OnFarmerVipLvUp = Event<int /*farmId*/>;
    static inline OnFarmerVipLvUp onFarmerVipLvUp;
    using OnCropStrengthenLvUp = Event<int /*farmId*/>;
    static inline OnCropStrengthenLvUp onCropStrengthenLvUp;

    using OnCustomerVipLvUpSuccess = Event<int /*farmId*/>;
    static inline OnCustomerVipLvUpSuccess onCustomerVipLvUpSuccess;
    using OnFarmerVipLvUpSuccess = Event<int /*farmId*/>;
    static inline OnFarmerVipLvUpSuccess onFarmerVipLvUpSuccess;
    using OnCropStrengthenLvUpSuccess = Event<int /*farmId*/>;
    static inline OnCropStrengthenLvUpSuccess onCropStrengthenLvUpSuccess;
};

}  // namespace fm
