/*
 * Drives the campaign tab from two sources. The page model decides whether the buy button shows
 * and which campaign is bought, while the static values of UIMainMenuPanel and UIBuildingInfo tell
 * which office campaign runs and are read again each second. Choosing a campaign redraws the tab
 * and then raises an event with its index; buying raises another with the id that the model holds.
 * Payment and the start of a campaign are left to the listeners of these events.
 */
#include "screens/farm/management/AdPanel.h"

#include "engine/reactive/Timer.h"
#include "engine/ui/Slider.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/FarmManagementData.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"

namespace fm {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr const char* kVisitorsTextId = "1113";
constexpr const char* kLastsTextId = "234";
constexpr const char* kRunningTextId = "1114";
constexpr const char* kTimeLeftTextId = "235";
constexpr float kTickSeconds = 1;
/// The card whose bonus lengthens a campaign, in minutes.
constexpr int kCampaignMinutesCard = 6;

Ref<FarmManagementData> PageModel(const PageData& data) {
    return data.As<FarmManagementData>();
}

}  // namespace

AdPanel::AdPanel() : VoUIPage(TabPage{GamePath::AdPanel}) {}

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
    // The nodes are numbered from 1 but the list and `select` count from 0, so adActiveBtn1 lands
    // at index 0.
    for (int k = 1; k <= kCampaignCount; ++k) adActiveBtns.push_back(Find<MyButton>("adActiveBtn" + ToText(k)));
    activeProgressBg = Find<Slider>("activeProgressBg");
    adActiveIconContent = Find("adActiveIconContent");
    fx_anniu_dianji = Find("fx_anniu_dianji");
}

void AdPanel::InitEventListener() {
    AddUIEventListener(activeBuyBtn, {this, &AdPanel::OnBuyClick});
    // Entry k must choose campaign k, because the loop below pairs handlers and buttons by index.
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
    // Without a campaign view there is nothing to buy here.
    const Ref<FarmManagementData> data = PageModel(_data());
    SetShown(activeBuyBtn, data && data->adData);
    // The tab opens on the campaign that runs, if one does.
    if (UIMainMenuPanel::addAdTimeCur > 0 && UIBuildingInfo::hasBuyId >= 0 &&
        UIBuildingInfo::hasBuyId < kCampaignCount) {
        // Without a running campaign in range the earlier choice stays: 0 at first, later the last
        // one tapped or the one Hide took from the model.
        select = UIBuildingInfo::hasBuyId;
    }
    ShowSelect();
    ShowOfficeCampaign();
    // Cancelling first keeps a single ticker even if Active runs twice without a Hide between.
    ticker_.Cancel();
    ticker_ = Timer::Every(this, kTickSeconds, [this] { ShowOfficeCampaign(); });
    UIGuide::ComeUIAdBtn0(adActiveBtns.HasIndex(0) && adActiveBtns[0] ? adActiveBtns[0]->node : nullptr);
}

void AdPanel::Hide() {
    const Ref<FarmManagementData> data = PageModel(_data());
    // A negative id in the model leaves `select` alone, so the tab's own choice holds for the next
    // opening.
    if (data && data->adData && data->adData->selectActiveId >= 0) select = data->adData->selectActiveId;
    ticker_.Cancel();
    VoUIPage::Hide();
}

void AdPanel::UIOnDestroy() {
    ticker_.Cancel();
    VoUIPage::UIOnDestroy();
}

void AdPanel::ShowOfficeCampaign() {
    const float left = UIMainMenuPanel::addAdTimeCur;
    const int id = UIBuildingInfo::hasBuyId;
    // A null row stands for "no campaign to show", and the visibility below follows from it alone:
    // the note appears exactly when the type, time and bar are hidden.
    const Ptr<const AdActivityConfig> row =
        left > 0 && id >= 0 ? FarmManagementMgr::Instance().GetAdActivityConfigById(id) : nullptr;
    SetShown(curType, row != nullptr);
    SetShown(remainTimeTxt, row != nullptr);
    SetShown(activeProgressBg, row != nullptr);
    SetShown(Find("officeNote"), row == nullptr);
    if (!row) return;
    if (curType) curType->SetText(kRunningTextId, ToText(row->addPassengerRate));
    // The fraction is dropped, so 125.7 seconds become 125 and the text receives 2 and 5.
    const int seconds = static_cast<int>(left);
    if (remainTimeTxt)
        remainTimeTxt->SetText(kTimeLeftTextId, ToText(seconds / kSecondsPerMinute),
                               ToText(seconds % kSecondsPerMinute));
    const float full = UIMainMenuPanel::addAdTimeMax;
    // A total of 0 gives an empty bar instead of a division by zero; 90 seconds left of 120 give
    // 0.75.
    if (activeProgressBg) activeProgressBg->SetValue(full > 0 ? left / full : 0);
}

void AdPanel::ShowSelect() {
    if (adActiveIconContent) {
        for (int i = 0; i < adActiveIconContent->ChildCount(); ++i) {
            // Child 0 of a cell is shown on the chosen one only, so the order of the cells must
            // match the campaign indexes.
            const Ref<Node> cell = adActiveIconContent->Child(i);
            if (cell->ChildCount() > 0) cell->Child(0)->SetActive(i == select);
        }
    }
    const Ptr<const AdActivityConfig> row = FarmManagementMgr::Instance().GetAdActivityConfigById(select);
    // An index that the table does not know leaves the texts as they were.
    if (!row) return;
    if (customerAdd) customerAdd->SetText(kVisitorsTextId, ToText(row->addPassengerRate));
    // The table's limit and the card's bonus are added: a limit of 10 with a bonus of 5 shows 15.
    if (addTime)
        addTime->SetText(kLastsTextId, ToText(row->timeLimit + Data::GetOtherUpgradeAdd(kCampaignMinutesCard)));
    if (adNameTxt) adNameTxt->SetText(row->nameId);
}

void AdPanel::OnCampaignClick(int index) {
    select = index;
    ShowSelect();
    // The tutorial step is reported before the model is checked, so it counts even when no event
    // follows.
    UIGuide::ComeUIAdBtn1(activeBuyBtn ? activeBuyBtn->node : nullptr);
    const Ref<FarmManagementData> data = PageModel(_data());
    // While the model counts a campaign as bought, a tap changes only what this tab shows and the
    // model's selection stays put.
    if (!data || !data->adData || data->adData->isBuyAcitve) return;
    FarmManagementEvent::onSelectAdActivity.Raise(index);
    // Reported counting from 1, so index 0 is sent as 1.
    KelAnalystic::Analystic("ads_promote_new", {{"promote_type", ToText(index + 1)}});
}

void AdPanel::OnBuyClick() {
    UIGuide::ComeUIAdBtn2(activeBuyBtn ? activeBuyBtn->node : nullptr);
    const Ref<FarmManagementData> data = PageModel(_data());
    if (!data || !data->adData) return;
    if (activeBuyBtn) ReplayAt(fx_anniu_dianji, activeBuyBtn->node->Position());
    // The id comes from the model and not from `select`, which OnCampaignClick moves even when it
    // raises no event.
    FarmManagementEvent::onBuyAdActivity.Raise(data->adData->selectActiveId);
}

}  // namespace fm
