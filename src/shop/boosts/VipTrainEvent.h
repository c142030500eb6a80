#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that calls a train of customers.
struct VipTrainEvent {
    /// Opens the offer's page.
    static inline Event<> showVipTrainPanel;
    /// The page's answers: declined, and accepted with the customers it showed.
    static inline Event<> onGiveUpAdAward;
    static inline Event<int /*customerCount*/> onGetAdAward;
};

}  // namespace fm
