#pragma once

#include "shop/boosts/VipOfferPanel.h"

namespace fm {

/// Offers the fast sale for an ad.
class VipTradePanel : public VipOfferPanel {
public:
    VipTradePanel();

    void Active() override;
    void OnAdBtnClick() override;
    void OnNoThanksBtnClick() override;
};

}  // namespace fm
