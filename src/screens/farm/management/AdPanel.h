#pragma once

#include "engine/core/List.h"
#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;
class Slider;

/// The management page's campaign tab: four campaigns to choose from, with what each adds and how long it lasts.
/// Its buying needs the page's campaign view, which nothing makes, so campaigns are bought at the farm office; while
/// one of those runs, the tab says which and counts down its time.
class AdPanel : public VoUIPage {
public:
    static constexpr int kCampaignCount = 4;

    AdPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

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
    /// The farm office's running campaign, or the note that campaigns start there.
    void ShowOfficeCampaign();

    Ref<MyText> adNameTxt, remainTimeTxt, effectDesTxt, coinNumTxt, customerAdd, addTime, curType, farmProgress;
    Ref<Node> coinIconImg, adActiveIconContent, fx_anniu_dianji;
    Ref<MyButton> activeBuyBtn;
    List<Ref<MyButton>> adActiveBtns;
    Ref<Slider> activeProgressBg;
    Subscription ticker_;
};

}  // namespace fm
