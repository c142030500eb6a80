#pragma once

namespace fm {

/// The boost that shortens every trade.
class VipTradeMgr {
public:
    /// Whether it runs now.
    static inline bool vipTradeIsOpen = false;  // TODO(boosts)
};

}  // namespace fm
