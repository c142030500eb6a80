/*
 * Frames three sub-pages with a row of tab buttons, and keeps no record of its own of which tab is
 * open. A press on a tab only raises an event; the open tab is read back from the shared
 * `FarmManagementData` each time `Active` runs, and the highlights follow it. Closing is announced
 * by an event as well, so whoever holds the open tab can forget it. Code that changes tabs
 * therefore has to set `curTab` before it shows the page.
 */
#include "screens/farm/management/FarmManagementPanel.h"

#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/AdPanel.h"
#include "screens/farm/management/BuildPanel.h"
#include "screens/farm/management/FarmManagementData.h"
#include "screens/farm/management/FinancePanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"

namespace fm {
FarmManagementPanel::FarmManagementPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::FarmManagementPanel;
    // Each sub-page is bound under its tab's enum number, so the numbers here and those used to
    // show a tab must agree. `None` has no sub-page.
    BindSubPanel(static_cast<int>(FarmManagementPanelTab::Build), std::make_shared<BuildPanel>());
    BindSubPanel(static_cast<int>(FarmManagementPanelTab::Finance), std::make_shared<FinancePanel>());
    BindSubPanel(static_cast<int>(FarmManagementPanelTab::Ad), std::make_shared<AdPanel>());
}

void FarmManagementPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    buildBtn = Find<MyButton>("buildBtn");
    financeBtn = Find<MyButton>("financeBtn");
    adBtn = Find<MyButton>("adBtn");
    buildTitleTxt = Find<MyText>("buildTitleTxt");
    financialTitleTxt = Find<MyText>("financialTitleTxt");
    adTitleTxt = Find<MyText>("adTitleTxt");
    titleTxt = Find<MyText>("titleTxt");
    buildSelectImg = Find("buildSelectImg");
    financeSelectImg = Find("financeSelectImg");
    adSelectImg = Find("adSelectImg");
    redPointBuild = Find("redPointBuild");
    redPointAd = Find("redPointAd");
    redPointFinance = Find("redPointFinance");
    fx_anniu_dianji = Find("fx_anniu_dianji");
}

void FarmManagementPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &FarmManagementPanel::Hide});
    AddUIEventListener(buildBtn, {this, &FarmManagementPanel::OnBuildClick});
    AddUIEventListener(financeBtn, {this, &FarmManagementPanel::OnFinanceClick});
    AddUIEventListener(adBtn, {this, &FarmManagementPanel::OnAdClick});
}

void FarmManagementPanel::Start() {
    SetShown(fx_anniu_dianji, false);
    SetShown(financeSelectImg, false);
}

void FarmManagementPanel::Active() {
    VoUIPage::Active();
    const Ref<FarmManagementData> data = _data().As<FarmManagementData>();
    // Without data the tab counts as `None`, which leaves all three tabs unmarked.
    const FarmManagementPanelTab tab = data ? data->curTab : FarmManagementPanelTab::None;
    ShowTabs({{buildSelectImg, buildTitleTxt, tab == FarmManagementPanelTab::Build},
              {financeSelectImg, financialTitleTxt, tab == FarmManagementPanelTab::Finance},
              {adSelectImg, adTitleTxt, tab == FarmManagementPanelTab::Ad}});
    // The red points are worked out again whenever the page becomes active, and do not change in
    // between.
    SetShown(redPointBuild, Data::CanUpgradeNextFarm());
    SetShown(redPointAd, Data::CanBuyAd());
}

void FarmManagementPanel::Hide() {
    // The base class hides the page before the event goes out, so listeners find it already
    // closed.
    VoUIPage::Hide();
    FarmManagementEvent::onPanelClose.Raise();
    // The hook starts the gate's tutorial step whatever the player is doing; outside a tutorial that would hold every
    // touch until the gate is tapped.
    if (UIGuide::isGuide) UIGuide::ComeUpgradeDoor();
}

void FarmManagementPanel::UIOnDestroy() {
    // A page can be destroyed without being hidden first, so the event is raised here too. One
    // that was hidden and then destroyed raises it twice, and a listener must bear the second
    // call.
    FarmManagementEvent::onPanelClose.Raise();
    VoUIPage::UIOnDestroy();
}

void FarmManagementPanel::OnBuildClick() {
    FarmManagementEvent::onBtnTabClick.Raise(FarmManagementPanelTab::Build);
}

void FarmManagementPanel::OnFinanceClick() {
    FarmManagementEvent::onBtnTabClick.Raise(FarmManagementPanelTab::Finance);
}

void FarmManagementPanel::OnAdClick() {
    FarmManagementEvent::onBtnTabClick.Raise(FarmManagementPanelTab::Ad);
}

}  // namespace fm
