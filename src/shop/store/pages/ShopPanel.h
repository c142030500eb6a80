#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;
struct ShopData;

/// The shop: gem packs bought in the store on one tab, coin packs bought with gems on the other. It is shown with the
/// shop's `ShopData`, and its tab pages are sub-panels numbered as the tabs.
class ShopPanel : public VoUIPage {
public:
    ShopPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    /// Also tells the shop that it has closed, so that the next request refills it.
    void Hide() override;
    void UIOnDestroy() override;

private:
    void OnGemTabClick();
    void OnCoinTabClick();
    void ShowTabState(const ShopData& shopData);

    Ref<MyButton> goBackBtn, gemTabBtn, coinTabBtn;
    Ref<MyText> gemNameTxt, coinNameTxt;
    Ref<Node> gemSelectImg, coinSelectImg, titleTxt;
};

}  // namespace fm
