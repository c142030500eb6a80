#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;

/// What the three boost offers' pages share: the description, the ad button, the decline, and the button to the
/// removal of ads, which gives way to a note once ads are removed.
class VipOfferPanel : public VoUIPage {
public:
    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void UIOnDestroy() override;

    /// Also when ads are removed while the page is up.
    void UpdateBuyAlready();
    /// The ad button: each offer takes itself in its own way.
    virtual void OnAdBtnClick() = 0;
    /// The decline: the offer is turned down and the page goes.
    virtual void OnNoThanksBtnClick() = 0;
    /// Opens the main screen's popup for the removal of ads.
    void onBtnOpenUIAds();

protected:
    explicit VipOfferPanel(const char* path);

    Ref<MyButton> noThanksBtn, adBtn, btnOpenUIAds;
    Ref<MyText> alreadyBuy, effectDesTxt;
};

}  // namespace fm
