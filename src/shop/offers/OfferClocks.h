#pragma once

#include "shop/offers/OfferEndTime.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {

/// The stored ends of the main screen's two limited-time offers.
struct OfferClocks {
    static constexpr OfferEndTime Recommend() { return {"Zq_recommend", ValueClass::recommend[0]}; }
    static constexpr OfferEndTime Christmas() { return {"Zq_1224ActivityTime", ValueClass::christtime[0]}; }
};

}  // namespace fm
