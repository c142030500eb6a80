#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Button;
class MyButton;
class MyText;
class RectTransform;

/// The bar across the top of the main screen: the world's income per minute, and the coin and gem balances, each with
/// a button. It is shown with the main menu and follows the balances for as long as it lives.
class TopFixedPanel : public VoUIPage {
public:
    /// How long a rise of the income is counted up.
    static constexpr float kCountSeconds = 1;
    /// The income box while it counts up.
    static constexpr float kCountScale = 1.4f;
    static constexpr float kScaleSeconds = 0.05f;
    /// The colour of the income while it counts up.
    static constexpr Color kRiseColor{30 / 255.f, 1, 115 / 255.f, 1};

    TopFixedPanel();

    /// Shows the stored income at once, in white, ending a count that runs.
    void UpdateSale();
    /// Counts the income up from `startNum` to `toNum`, in place of a count that runs.
    void UpdateSaleTween(double startNum, double toNum);
    /// Shows or hides the whole bar.
    void ActiveUI(bool active);

    /// Rolls a big number on `text` from `startNum` to `toNum`, evenly, followed by `suffix`. It starts at once:
    /// `delay` is not waited for. The actions run at its start and at its end.
    static Tween TextNum(Ref<MyText> text, double startNum, double toNum, float time, float delay,
                         Tween::Callback startAction, Tween::Callback endAction, std::string suffix = "");

    Ref<MyText> saleNum;
    Ref<MyText> totalCoinNumTxt;
    Ref<MyText> totalGemNumTxt;
    Ref<MyButton> gemAddBtn;
    Ref<MyButton> coinAddBtn;
    Ref<Button> btnInfo;
    Ref<RectTransform> saleSpeedContent;
    Ref<RectTransform> coinContent;
    Ref<RectTransform> gemContent;
    /// Where flying coins land.
    Ref<RectTransform> coinIconImg;
    Ref<RectTransform> node;

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void UIOnDestroy() override;

private:
    void OnGemAdd();
    void OnCoinAdd();
    void OnInfo();
    void ShowSale();
    static void ShowBalance(const Ref<MyText>& text, const Ref<RectTransform>& box, double value);

    /// The running count of the income, if any.
    Tween tween;
    Subscription coinSubscription_;
    Subscription gemSubscription_;
    Subscription infoSubscription_;
};

}  // namespace fm
