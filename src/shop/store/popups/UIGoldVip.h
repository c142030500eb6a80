#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The subscription's popup on the main screen: it sells the subscription and pays its daily reward.
class UIGoldVip : public Component {
public:
    /// The manager that the subscription brings.
    static constexpr int giveId = 31;
    /// Whether its buy button has been pressed since the game started.
    static inline bool tryBtnBuy = false;

    static void Describe(Schema& schema);

    /// Shows the price and whether today's reward waits.
    void UpdateUI();
};

}  // namespace fm
