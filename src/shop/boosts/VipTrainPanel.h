#pragma once

#include "shop/boosts/VipOfferPanel.h"

namespace fm {

struct VipTrainData;

/// Offers a train of customers for an ad, or for nothing the first time.
class VipTrainPanel : public VipOfferPanel {
public:
    VipTrainPanel();

    void Awake(Ref<Node> go) override;
    void Active() override;
    void OnAdBtnClick() override;
    void OnNoThanksBtnClick() override;

    /// The record it was last shown with.
    Ref<VipTrainData> data;

private:
    Ref<MyText> adTxt;
};

}  // namespace fm
