#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The signals of the gift packs.
struct GiftBagEvent {
    /// Asks for the gift pack's page. TODO(offers): handled by the shop's controller.
    static inline Event<> showGiftBagPanel;
};

}  // namespace fm
