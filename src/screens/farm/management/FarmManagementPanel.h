#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;

/// The older farm management page: a build list, the finance figures and the campaigns, a tab each. Nothing in the
/// game opens it; it opens when `FarmManagementEvent::showFarmManagementPanel` is raised.
class FarmManagementPanel : public VoUIPage {
public:
    FarmManagementPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

private:
    void OnBuildClick();
    void OnFinanceClick();
    void OnAdClick();

    Ref<MyButton> backBtn, buildBtn, financeBtn, adBtn;
    Ref<MyText> buildTitleTxt, financialTitleTxt, adTitleTxt, titleTxt;
    Ref<Node> buildSelectImg, financeSelectImg, adSelectImg;
    Ref<Node> redPointBuild, redPointAd, redPointFinance;
    Ref<Node> fx_anniu_dianji;
};

}  // namespace fm
