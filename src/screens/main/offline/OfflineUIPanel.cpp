/*
 * Shows the offer of an absence and pays it at most once for each showing. Active copies the coins
 * from the record into offlineCoin and sets up the buttons; from then on offlineCoin is what the
 * page owes. The ad and gem buttons only raise a claim, and OfflineUICtrl and OfflineMgr answer it
 * by calling HiddenBtn or PayOut. The coins leave the page through PayOut, where `paid_` guards
 * against a second payment.
 */
#include "screens/main/offline/OfflineUIPanel.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/offline/OfflineConst.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUIData.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/items/Item.h"

namespace fm {
namespace {

// The texts of the page.
constexpr const char* kTimesText = "35";
constexpr const char* kTripleText = "43";
constexpr const char* kAmountText = "45";
constexpr const char* kGemCostText = "281";
constexpr const char* kAdvantageText = "282";
constexpr const char* kMaxTimeText = "283";
constexpr const char* kAwayText = "285";
constexpr const char* kPlainDes = "288";
constexpr const char* kAgentPitchText = "1111";
constexpr const char* kAgentDes = "1112";

// Splits the time away for display: 125 minutes show as 2 and 5.
constexpr int kMinutesPerHour = 60;
/// How long the doubled amount takes to count up.
constexpr float kCountSeconds = 1.5f;
/// From this many hours away the page tells what the agent would have made of them.
constexpr double kAdvantageFromHours = 2;
// Longer absences count as this many hours, so the figure named is at most 12 * 0.5 = 6.0.
constexpr double kAdvantageMaxHours = 12;
/// Hours of full income that each hour away earns with the agent.
constexpr double kAdvantagePerHour = 0.5;

// A widget that Awake did not find is skipped here and in the two helpers below, so callers need
// no test of their own.
void SetActive(const Ref<MyButton>& button, bool active) {
    if (button) button->node->SetActive(active);
}

void SetActive(const Ref<MyText>& text, bool active) {
    if (text) text->node->SetActive(active);
}

void SetText(const Ref<MyText>& text, const char* id, const std::string& arg0 = "", const std::string& arg1 = "") {
    if (text) text->SetText(id, arg0, arg1);
}

}  // namespace

OfflineUIPanel::OfflineUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::OfflinePanel;
}

void OfflineUIPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    adGetBtn = Find<MyButton>("adGetBtn");
    gemGetBtn = Find<MyButton>("gemGetBtn");
    agentGetBtn = Find<MyButton>("agentGetBtn");
    btnClose = Find<MyButton>("btnClose");
    showGetBtn = Find<MyButton>("showGetBtn");
    awardTxt = Find<MyText>("awardTxt");
    agentMoneyTxt = Find<MyText>("agentMoneyTxt");
    adGetTxt = Find<MyText>("adGetTxt");
    gemCountTxt = Find<MyText>("gemCountTxt");
    gemGetTxt = Find<MyText>("gemGetTxt");
    agentHelperTxt = Find<MyText>("agentHelperTxt");
    maxOfflineTimeTxt = Find<MyText>("maxOfflineTimeTxt");
    preOfflineTimeTxt = Find<MyText>("preOfflineTimeTxt");
    offlineDes = Find<MyText>("offlineDes");
    offlineAwardInfoContent = Find("offlineAwardInfoContent");
}

void OfflineUIPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &OfflineUIPanel::OnBackBtnClick});
    // Closing the window runs the same handler as continuing, so the coins are paid either way.
    AddUIEventListener(btnClose, {this, &OfflineUIPanel::OnBackBtnClick});
    AddUIEventListener(adGetBtn, {this, &OfflineUIPanel::OnAdGetBtnClick});
    AddUIEventListener(gemGetBtn, {this, &OfflineUIPanel::OnGemGetBtnClick});
    AddUIEventListener(agentGetBtn, {this, &OfflineUIPanel::OnAgentGetBtnClick});
    AddUIEventListener(showGetBtn, {this, &OfflineUIPanel::OnShowGetBtnClick});
    // Stays hidden until Active knows whether the agent is hired.
    SetActive(agentHelperTxt, false);
}

void OfflineUIPanel::Active() {
    VoUIPage::Active();
    data = _data().As<OfflineUIData>();
    if (!data) return;
    // A count left from an earlier offer would write its numbers over the new amount.
    countTween_.Kill();
    // This re-arms the payment, so Active must run only for an offer that is still to be paid.
    paid_ = false;
    const bool hasAgent = data->hasAgent;
    SetActive(agentHelperTxt, !hasAgent);
    ShowMaxTime(hasAgent);
    // A copy, so that working the record out again, as after hiring the agent, does not change
    // what this showing pays.
    offlineCoin = data->awardNum;

    SetActive(agentGetBtn, !hasAgent);
    // HiddenBtn may have switched these four buttons during the last showing, so each is set anew.
    SetActive(adGetBtn, true);
    SetActive(gemGetBtn, true);
    SetActive(showGetBtn, false);
    SetActive(backBtn, true);

    // The time away is shown as it was, beyond the cap too.
    SetText(preOfflineTimeTxt, kAwayText, ToText(data->offlineTime / kMinutesPerHour),
            ToText(data->offlineTime % kMinutesPerHour));
    SetText(awardTxt, kAmountText, UnitUtils::ConvertToUnit(data->awardNum, 2));
    SetText(adGetTxt, kTimesText, ToText(OfflineConst::AdAwardCoefficient));
    SetText(gemCountTxt, kGemCostText, ToText(OfflineConst::offlineAwardCostGemCount()));
    SetText(gemGetTxt, kTripleText, ToText(OfflineConst::gemAwardCoefficient));
    // The agent's button keeps its own words: the store's sheet names the price.
    if (hasAgent) {
        SetText(offlineDes, kAgentDes);
    } else {
        ShowAdvantage();
        SetText(offlineDes, kPlainDes);
    }
}

// Uses the same bonus row as the manager's caps. Without the agent 120 minutes give "2", and a
// bonus of 0.5 gives "3.0"; the decimal appears only with a bonus. The flag is an argument because
// BuyAgentComplete shows the agent's cap directly.
void OfflineUIPanel::ShowMaxTime(bool hasAgent) {
    const int capHours =
        (hasAgent ? OfflineConst::agentOfflineTimeLimit : OfflineConst::normalOfflineTimeLimit) / kMinutesPerHour;
    const float bonus = Data::GetOtherUpgradeAdd(OfflineMgr::kCapBonusIndex);
    const std::string hours = bonus > 0 ? ToFixed((1 + bonus) * static_cast<float>(capHours), 1) : ToText(capHours);
    SetText(maxOfflineTimeTxt, kMaxTimeText, hours);
}

void OfflineUIPanel::ShowAdvantage() {
    // Divided as a double, so 119 minutes stay just below the 2 hours. An absence of 180 minutes
    // is 3 hours and names 1.5, while 90 minutes get the general pitch. `data` must be set, which
    // Active has checked.
    const double hours = static_cast<double>(data->offlineTime) / kMinutesPerHour;
    if (hours >= kAdvantageFromHours) {
        SetText(agentHelperTxt, kAdvantageText, ToFixed(std::min(hours, kAdvantageMaxHours) * kAdvantagePerHour, 1));
    } else {
        SetText(agentHelperTxt, kAgentPitchText);
    }
}

void OfflineUIPanel::Hide() {
    // The count writes to awardTxt at every step, so it ends with the showing.
    countTween_.Kill();
    VoUIPage::Hide();
}

void OfflineUIPanel::UIOnDestroy() {
    countTween_.Kill();
    VoUIPage::UIOnDestroy();
}

void OfflineUIPanel::HiddenBtn(double start, double to) {
    SetActive(adGetBtn, false);
    SetActive(gemGetBtn, false);
    SetActive(showGetBtn, true);
    // The window's close button still takes the doubled coins; a second collect button beside the first would puzzle.
    SetActive(backBtn, false);
    // The full amount is owed at once and only the text takes time: a tap while 500 is still
    // counting up to 1000 pays 1000.
    offlineCoin = to;
    countTween_.Kill();
    // TextNum writes to the text without a check, so the count starts only when there is one.
    if (awardTxt) countTween_ = TopFixedPanel::TextNum(awardTxt, start, to, kCountSeconds, 0, {}, {});
}

// Changes what the page says about the agent but not offlineCoin: the current offer pays as it
// stood.
void OfflineUIPanel::BuyAgentComplete() {
    SetActive(agentGetBtn, false);
    SetActive(agentHelperTxt, true);
    ShowMaxTime(true);
}

// Returns whether this call made the payment. `from` is a value that callers read from the widgets
// before the page is hidden.
bool OfflineUIPanel::PayOut(double coins, Vec3 from) {
    if (paid_) return false;
    // Set before Hide and the flight, so that a call arriving during either is turned away.
    paid_ = true;
    Hide();
    EffectCtrl::Instance().ShowFlyCoinAnim(from, coins, ItemGetType::Award);
    return true;
}

Vec3 OfflineUIPanel::AwardPosition() const {
    return awardTxt ? awardTxt->node->Position() : Vec3(0);
}

void OfflineUIPanel::SendPressed(const char* buttonPosition) const {
    // Reports the whole time away in minutes, not the capped part that is paid.
    KelAnalystic::Analystic(
        "offline_ui_new", {{"btn_pos", buttonPosition}, {"offline_duration", data ? ToText(data->offlineTime) : "0"}});
}

void OfflineUIPanel::OnBackBtnClick() {
    // PayOut would refuse a second payment anyway; this test keeps the press from being reported
    // twice.
    if (paid_) return;
    SendPressed("continue");
    PayOut(offlineCoin, AwardPosition());
}

void OfflineUIPanel::OnShowGetBtnClick() {
    // HiddenBtn reveals this button after the ad, so offlineCoin already holds the doubled amount.
    PayOut(offlineCoin, AwardPosition());
}

void OfflineUIPanel::OnAdGetBtnClick() {
    if (paid_) return;
    SendPressed("video");
    // Only asks for the ad. The buttons change once it has been finished; otherwise the plain
    // claim pays and hides the page.
    OfflineUIEvent::onGetOfflineAward.Raise(GetAwardType::Ad, adGetBtn ? adGetBtn->node->Position() : Vec3(0));
}

void OfflineUIPanel::OnGemGetBtnClick() {
    if (paid_) return;
    SendPressed("diamond");
    // The gems are taken by OfflineUICtrl, which tests again whether the page has paid; the coins
    // start their flight from this button.
    OfflineUIEvent::onGetOfflineAward.Raise(GetAwardType::Gem, gemGetBtn ? gemGetBtn->node->Position() : Vec3(0));
}

void OfflineUIPanel::OnAgentGetBtnClick() {
    SendPressed("manager");
    // Hiring does not depend on `paid_`, as it is no claim on the earnings. The row id comes from
    // UpdateAwardNum and stays 0 until the shop has had the row.
    if (data) OfflineUIEvent::onBuyOfflineAgent.Raise(data->goodsId);
}

}  // namespace fm
