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
    virtual void OnAdBtnClick() = 0;
    virtual void OnNoThanksBtnClick() = 0;
    void onBtnOpenUIAds();

protected:
    explicit VipOfferPanel(const char* path);

    Ref<MyButton> noThanksBtn, adBtn, btnOpenUIAds;
    Ref<MyText> alreadyBuy, effectDesTxt;
};

}  // namespace fm
