#include "screens/farm/management/AdPanel.h"

#include "engine/ui/Slider.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/FarmManagementData.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"

namespace fm {
namespace {

constexpr const char* kVisitorsTextId = "1113";
constexpr const char* kLastsTextId = "234";
/// The card whose bonus lengthens a campaign, in minutes.
constexpr int kCampaignMinutesCard = 6;

Ref<FarmManagementData> PageModel(const PageData& data) {
    return data.As<FarmManagementData>();
}

}  // namespace

AdPanel::AdPanel() : VoUIPage(UIType::SubPanel, UIMode::DoNothing, UICollider::None) {
    uiPath = GamePath::AdPanel;
    needShowAnim = false;
    needHideAnim = false;
}

void AdPanel::Awake(Ref<Node>) {
    adNameTxt = Find<MyText>("adNameTxt");
    remainTimeTxt = Find<MyText>("remainTimeTxt");
    effectDesTxt = Find<MyText>("effectDesTxt");
    coinNumTxt = Find<MyText>("coinNumTxt");
    customerAdd = Find<MyText>("customerAdd");
    addTime = Find<MyText>("addTime");
    curType = Find<MyText>("curType");
    farmProgress = Find<MyText>("farmProgress");
    coinIconImg = Find("coinIconImg");
    activeBuyBtn = Find<MyButton>("activeBuyBtn");
    for (int k = 1; k <= kCampaignCount; ++k) adActiveBtns.push_back(Find<MyButton>("adActiveBtn" + ToText(k)));
    activeProgressBg = Find<Slider>("activeProgressBg");
    adActiveIconContent = Find("adActiveIconContent");
    fx_anniu_dianji = Find("fx_anniu_dianji");
}

void AdPanel::InitEventListener() {
    AddUIEventListener(activeBuyBtn, {this, &AdPanel::OnBuyClick});
    const Action handlers[kCampaignCount] = {{this, &AdPanel::OnActiveBtn1},
                                             {this, &AdPanel::OnActiveBtn2},
                                             {this, &AdPanel::OnActiveBtn3},
                                             {this, &AdPanel::OnActiveBtn4}};
    for (int k = 0; k < adActiveBtns.Count(); ++k) AddUIEventListener(adActiveBtns[k], handlers[k]);
}

void AdPanel::Start() {
    SetShown(fx_anniu_dianji, false);
}

void AdPanel::Active() {
    VoUIPage::Active();
    // Without a campaign view there is nothing to buy or count down here, so the tab shows only the choice.
    const Ref<FarmManagementData> data = PageModel(_data());
    const bool running = data && data->adData;
    SetShown(activeBuyBtn, running);
    SetShown(activeProgressBg, running);
    SetShown(curType, running);
    SetShown(remainTimeTxt, running);
    SetShown(Find("officeNote"), !running);
    ShowSelect();
    UIGuide::ComeUIAdBtn0(adActiveBtns.HasIndex(0) && adActiveBtns[0] ? adActiveBtns[0]->node : nullptr);
}

void AdPanel::Hide() {
    const Ref<FarmManagementData> data = PageModel(_data());
    if (data && data->adData && data->adData->selectActiveId >= 0) select = data->adData->selectActiveId;
    VoUIPage::Hide();
}

void AdPanel::ShowSelect() {
    if (adActiveIconContent) {
        for (int i = 0; i < adActiveIconContent->ChildCount(); ++i) {
            const Ref<Node> cell = adActiveIconContent->Child(i);
            if (cell->ChildCount() > 0) cell->Child(0)->SetActive(i == select);
        }
    }
    const Ptr<const AdActivityConfig> row = FarmManagementMgr::Instance().GetAdActivityConfigById(select);
    if (!row) return;
    if (customerAdd) customerAdd->SetText(kVisitorsTextId, ToText(row->addPassengerRate));
    if (addTime)
        addTime->SetText(kLastsTextId, ToText(row->timeLimit + Data::GetOtherUpgradeAdd(kCampaignMinutesCard)));
    if (adNameTxt) adNameTxt->SetText(row->nameId);
}

void AdPanel::OnCampaignClick(int index) {
    select = index;
    ShowSelect();
    UIGuide::ComeUIAdBtn1(activeBuyBtn ? activeBuyBtn->node : nullptr);
    const Ref<FarmManagementData> data = PageModel(_data());
    if (!data || !data->adData || data->adData->isBuyAcitve) return;
    FarmManagementEvent::onSelectAdActivity.Raise(index);
    KelAnalystic::Analystic("ads_promote_new", {{"promote_type", ToText(index + 1)}});
}

void AdPanel::OnBuyClick() {
    UIGuide::ComeUIAdBtn2(activeBuyBtn ? activeBuyBtn->node : nullptr);
    const Ref<FarmManagementData> data = PageModel(_data());
    if (!data || !data->adData) return;
    if (activeBuyBtn) ReplayAt(fx_anniu_dianji, activeBuyBtn->node->Position());
    FarmManagementEvent::onBuyAdActivity.Raise(data->adData->selectActiveId);
}

}  // namespace fm
