#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The recommended offer's page on the main screen: a pack of the gift bag, the offline agent, gems and no ads.
class RecommendLogic : public Component {
public:
    /// The variant for players who still see ads; the other is for owners of no-ads.
    bool recommend1 = true;

    /// The shop's answer to its purchase; true runs the page's purchase handlers and marks the pack bought.
    void BuyResult(bool /*succeeded*/) {}  // TODO(offers)
};

}  // namespace fm
