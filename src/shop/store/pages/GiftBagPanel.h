#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyButton;
class MyText;
struct GiftBagData;

/// Sells the gift bag: gems, a lasting doubling of income and a statue in the world. It is shown with the shop's
/// `GiftBagData`; its background drifts while it is open.
class GiftBagPanel : public VoUIPage {
public:
    GiftBagPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override {}
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// Gems fly from the buy button to the top bar, for the eye only: the grant credits them.
    void Fly();

    /// What it was last shown with.
    Ref<GiftBagData> data;
    /// The drift of the background, in pictures, never wrapped.
    float offsetX = 0, offsetY = 0;
    /// In pictures a second.
    float speedX = 0, speedY = 0;

private:
    void OnBuyBtnClick();
    void StartMoveBg();
    void MoveBg();

    Ref<MyButton> goBackBtn, buyBtn;
    Ref<MyText> awardGemTxt, costNumTxt;
    Ref<Node> titleTxt;
    /// Stands in for the buy button once the bag is owned.
    Ref<Node> hasBuyImg;
    Ref<Image> moveBg;
    /// Taken from "moveBg" when the background first moves.
    Ref<Image> moveBgMat;
    Subscription disposable;
};

}  // namespace fm
