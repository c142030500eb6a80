#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyButton;
class MyText;
struct OfflineAgentData;

/// Sells the offline agent, who lets the farms earn for twelve hours while the game is closed. Once the agent is
/// hired it shows the mark of it in place of the buy button.
class OfflineAgentPanel : public VoUIPage {
public:
    OfflineAgentPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    void OnBuyBtnClick();

    Ref<OfflineAgentData> data;
    /// The scrolling background, and how far and how fast it has scrolled, in widths of its picture.
    Ref<Image> moveBgMat;
    float offsetX = 0;
    float offsetY = 0;
    float speedX = 0;
    float speedY = 0;

private:
    void StartScroll();

    Ref<MyButton> backBtn, buyBtn;
    Ref<MyText> costNumTxt;
    Ref<Image> hasBuyImg, moveBg;
    Subscription disposable;
};

}  // namespace fm
