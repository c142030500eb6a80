#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Button;
class Image;
class MyButton;
class MyText;

/// The VIP visitor's offer: coins or gems for an ad. It is shown with the `VipUIData` of the roll; an owner of no-ads
/// sees that the reward comes at once, and everyone else a way to remove the ads.
class VipUIPanel : public VoUIPage {
public:
    VipUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void UIOnDestroy() override;

    /// The button to remove ads while they run; the note that they are gone once they are.
    void UpdateBuyAlready();

private:
    void OnNoThanksBtnClick();
    void OnAdBtnClick();
    void onBtnOpenUIAds();
    void ShowVisitor();

    Ref<MyButton> noThanksBtn, adBtn;
    Ref<MyText> getNumTxt, adTxt;
    /// The note on a patch of colour, shown whole.
    Ref<Node> alreadyBuy;
    Ref<Image> getIconImg;
    /// The portrait of the current world's guest.
    Ref<Image> visitorImg;
    Ref<Button> btnOpenUIAds;
    Subscription openUIAdsSubscription;
};

}  // namespace fm
