#pragma once

#include "engine/core/List.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;
class Slider;

/// The management page's campaign tab: four campaigns to choose from, with what each adds and how long it lasts.
/// Its running figures need the page's campaign view, which nothing makes, so only the choice is shown.
class AdPanel : public VoUIPage {
public:
    static constexpr int kCampaignCount = 4;

    AdPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;

    /// The campaign chosen, 0 to 3.
    int select = 0;

private:
    void ShowSelect();
    void OnCampaignClick(int index);
    void OnActiveBtn1() { OnCampaignClick(0); }
    void OnActiveBtn2() { OnCampaignClick(1); }
    void OnActiveBtn3() { OnCampaignClick(2); }
    void OnActiveBtn4() { OnCampaignClick(3); }
    void OnBuyClick();

    Ref<MyText> adNameTxt, remainTimeTxt, effectDesTxt, coinNumTxt, customerAdd, addTime, curType, farmProgress;
    Ref<Node> coinIconImg, adActiveIconContent, fx_anniu_dianji;
    Ref<MyButton> activeBuyBtn;
    List<Ref<MyButton>> adActiveBtns;
    Ref<Slider> activeProgressBg;
};

}  // namespace fm
