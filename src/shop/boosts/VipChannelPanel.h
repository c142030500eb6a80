#pragma once

#include "shop/boosts/VipOfferPanel.h"

namespace fm {

/// Offers the fast gate for an ad.
class VipChannelPanel : public VipOfferPanel {
public:
    VipChannelPanel();

    void Active() override;
    void OnAdBtnClick() override;
    void OnNoThanksBtnClick() override;
};

}  // namespace fm
