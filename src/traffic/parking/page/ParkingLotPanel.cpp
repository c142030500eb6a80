/*
 * Shows the car park's state and lets the player ask for the next level of its size or arrival
 * rate. Awake looks up the widgets, and Active fills them from the page data and then watches the
 * coin balance to enable the two buttons. A press changes no level here: it raises an event, the
 * page's controller charges and applies the level, and then shows the page again with fresh data.
 * The click effect hangs on the manager's level values instead of the press, so a refused purchase
 * does not flash it.
 */
#include "traffic/parking/page/ParkingLotPanel.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/page/ParkingLotUIData.h"

namespace fm {
namespace {

/// The click effect restarts at most this often, in real seconds.
constexpr float kEffectTimeMax = 0.2f;
// These are text ids, not numbers to display: SetText takes them along with the values to fill in,
// while SetContent takes the finished string.
constexpr const char* kSpacesAddedText = "141";
constexpr const char* kCarsPerMinuteText = "56";
constexpr const char* kRateProgressText = "307";
constexpr const char* kNoNextLevel = "--/--";

}  // namespace

// A share of 0.8 is Good, 0.5 Normal and 0.2 Bad. Both comparisons are strict, so exactly 0.3 or
// 0.7 is Normal.
ParkingLotPanel::FillState ParkingLotPanel::LotState(float freeShare) {
    if (freeShare > kMostlyFree) return FillState::Good;
    if (freeShare < kNearlyFull) return FillState::Bad;
    return FillState::Normal;
}

// The mirror image of LotState: 0.2 is Good here, because a well-filled lot means that enough
// vehicles arrive, and 0.8 is Bad.
ParkingLotPanel::FillState ParkingLotPanel::RateState(float freeShare) {
    if (freeShare < kNearlyFull) return FillState::Good;
    if (freeShare > kMostlyFree) return FillState::Bad;
    return FillState::Normal;
}

ParkingLotPanel::ParkingLotPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::ParkingLotPanel;
    showOffset = {0, -250, 0};
}

void ParkingLotPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    lvUpBtn = Find<MyButton>("lvUpBtn");
    rateLvUpBtn = Find<MyButton>("rateLvUpBtn");
    bgMask = Find<MyButton>("bgMask");
    totalSpaceTxt = Find<MyText>("totalSpaceTxt");
    remainSapceTxt = Find<MyText>("remainSapceTxt");
    lvUpDesTxt = Find<MyText>("lvUpDesTxt");
    curRate = Find<MyText>("curRate");
    lvUpNum = Find<MyText>("lvUpNum");
    rateLvUpNum = Find<MyText>("rateLvUpNum");
    lvTxt = Find<MyText>("lvTxt");
    rateLvTxt = Find<MyText>("rateLvTxt");
    lvProgressTxt = Find<MyText>("lvProgressTxt");
    title = Find<MyText>("title");
    lvGoodStateBg = Find("lvGoodStateBg");
    lvNormalStateBg = Find("lvNormalStateBg");
    lvBadStateBg = Find("lvBadStateBg");
    rateLvGoodStateBg = Find("rateLvGoodStateBg");
    rateLvNormalStateBg = Find("rateLvNormalStateBg");
    rateLvBadStateBg = Find("rateLvBadStateBg");
    isMaxLvImg = Find("isMaxLvImg");
    isMaxRateLvImg = Find("isMaxRateLvImg");
    fx_anniu_dianji = Find("fx_anniu_dianji");
    lvProgressBg = Find<Slider>("lvProgressBg");

    // Every level gained, also by holding a button, flashes the effect.
    ParkingLotMgr& lot = ParkingLotMgr::Instance();
    // Both subscriptions last until UIOnDestroy, so they outlive a Hide and Active need not renew
    // them.
    lvChanged_ = lot.parkingLotLv.Subscribe(this, [this](int) { PlayClickEffect(); });
    rateLvChanged_ = lot.parkingLotRateLv.Subscribe(this, [this](int) { PlayClickEffect(); });
}

void ParkingLotPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &ParkingLotPanel::Hide});
    AddUIEventListener(bgMask, {this, &ParkingLotPanel::Hide});
    AddUIEventListener(lvUpBtn, {this, &ParkingLotPanel::OnLvUpBtn}, true);
    AddUIEventListener(rateLvUpBtn, {this, &ParkingLotPanel::OnRateLvUpBtn}, true);
}

// Gives a neutral look that does not depend on page data; Active sets the real states once there
// is some.
void ParkingLotPanel::Start() {
    SetShown(isMaxLvImg, false);
    SetShown(isMaxRateLvImg, false);
    SetShown(fx_anniu_dianji, false);
    ShowState(FillState::Good, lvGoodStateBg, lvNormalStateBg, lvBadStateBg);
    ShowState(FillState::Good, rateLvGoodStateBg, rateLvNormalStateBg, rateLvBadStateBg);
    if (lvProgressTxt) lvProgressTxt->SetContent("");
}

// The three backgrounds exclude each other, so all of them are set on each call and no earlier
// state stays visible.
void ParkingLotPanel::ShowState(FillState state, Ref<Node> good, Ref<Node> normal, Ref<Node> bad) {
    SetShown(good, state == FillState::Good);
    SetShown(normal, state == FillState::Normal);
    SetShown(bad, state == FillState::Bad);
}

void ParkingLotPanel::Active() {
    VoUIPage::Active();
    data = _data().As<ParkingLotUIData>();
    if (data) {
        // Without places the share is 0, which avoids a division by zero and counts as nearly
        // full. With 10 of 40 free it is 0.25: the text reads 25%, the lot shows Bad and the rate
        // Good.
        const float freeShare =
            data->totalSpace > 0 ? static_cast<float>(data->remainSpace) / static_cast<float>(data->totalSpace) : 0;
        ShowState(LotState(freeShare), lvGoodStateBg, lvNormalStateBg, lvBadStateBg);
        ShowState(RateState(freeShare), rateLvGoodStateBg, rateLvNormalStateBg, rateLvBadStateBg);

        if (title && !data->parkingLotNameId.empty()) title->SetText(data->parkingLotNameId);
        totalSpaceTxt->SetContent(std::to_string(data->totalSpace));
        remainSapceTxt->SetContent(fmt::format("{:.0f}%", freeShare * 100));
        lvTxt->SetContent(std::to_string(data->parkingLotLv));
        rateLvTxt->SetContent(std::to_string(data->curRateLv));
        // Despite its name, the bar follows the arrival-rate level: 3 of 12 fills it to 0.25.
        if (lvProgressBg) {
            lvProgressBg->SetValue(
                data->maxRateLv > 0 ? static_cast<float>(data->curRateLv) / static_cast<float>(data->maxRateLv) : 0);
        }
        lvProgressTxt->SetText(kRateProgressText, std::to_string(data->curRateLv), std::to_string(data->maxRateLv));

        SetShown(isMaxLvImg, data->isMaxLv);
        SetShown(lvUpBtn->node, !data->isMaxLv);
        if (data->isMaxLv) {
            lvUpDesTxt->SetText(kSpacesAddedText, kNoNextLevel);
        } else {
            // The gain, not the new total: 60 places at the next level against 40 now shows 20.
            lvUpDesTxt->SetText(kSpacesAddedText, std::to_string(data->nextLvSpace - data->totalSpace));
            lvUpNum->SetContent(UnitUtils::ConvertToUnit(data->nextLvCostNum, 2));
        }
        SetShown(isMaxRateLvImg, data->isMaxRateLv);
        SetShown(rateLvUpBtn->node, !data->isMaxRateLv);
        if (!data->isMaxRateLv) rateLvUpNum->SetContent(UnitUtils::ConvertToUnit(data->nextRateLvCostNum, 2));
        curRate->SetText(kCarsPerMinuteText, data->curLvRate);

        // The former subscription is cancelled first, so that showing the page repeatedly leaves
        // one watcher on the balance and not a growing number.
        disposable.Cancel();
        if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
            disposable = coins->Subscribe(this, [this](double balance) { RefreshButtons(balance); });
        }
    }
    if (const Ref<UIMainMenuPanel> menu = UIMainMenuPanel::Current()) menu->CloseGuideParkOnOpen();
    UIGuide::ComePark0(lvUpBtn ? lvUpBtn->node : Ref<Node>{});
}

// Runs on changes of the balance; having exactly the price is enough. At the last level the cost
// may be out of date, which does not matter as Active has hidden that button.
void ParkingLotPanel::RefreshButtons(double coins) {
    if (!data) return;
    lvUpBtn->SetInteractable(coins >= data->nextLvCostNum);
    rateLvUpBtn->SetInteractable(coins >= data->nextRateLvCostNum);
}

void ParkingLotPanel::PlayClickEffect() {
    if (!fx_anniu_dianji) return;
    const double now = Time::Real();
    // A negative effectTime means the effect has not played yet. After a start at 10.0, a call at
    // 10.1 is dropped and one at 10.25 restarts it.
    if (effectTime >= 0 && now - effectTime < kEffectTimeMax) return;
    effectTime = now;
    // Switching the node off and on again makes a running effect start over.
    fx_anniu_dianji->SetActive(false);
    fx_anniu_dianji->SetActive(true);
}

void ParkingLotPanel::MoveClickEffectTo(Ref<MyButton> button) {
    if (!fx_anniu_dianji || !button) return;
    const Vec3 at = button->node->Position();
    // Keeps the effect's own z, so the move does not change its depth against the page.
    fx_anniu_dianji->SetPosition({at.x, at.y, fx_anniu_dianji->Position().z});
}

void ParkingLotPanel::OnLvUpBtn() {
    if (!UIGuide::CanUpgradePark()) return;
    UIGuide::ComePark2(backBtn && backBtn->node->ChildCount() > 0 ? backBtn->node->Child(0) : Ref<Node>{});
    // Has to come before the raise: the level is applied while the event is being handled, and
    // that change starts the effect, which would otherwise flash at the button used before.
    MoveClickEffectTo(lvUpBtn);
    ParkingLotUIEvent::onLvUpBtnClick.Raise();
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->showLotEffect = true;
}

void ParkingLotPanel::OnRateLvUpBtn() {
    MoveClickEffectTo(rateLvUpBtn);
    ParkingLotUIEvent::onRateLvUpBtnClick.Raise();
}

void ParkingLotPanel::Hide() {
    // A hidden page need not follow the balance; Active subscribes again when it is next shown.
    disposable.Cancel();
    SetShown(fx_anniu_dianji, false);
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->ResetAudioTriggerLocalPos();
    VoUIPage::Hide();
    UIGuide::ComeMainBtnAd();
}

void ParkingLotPanel::UIOnDestroy() {
    // Repeated from Hide, for a page that is destroyed without having been hidden.
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->ResetAudioTriggerLocalPos();
    lvChanged_.Cancel();
    rateLvChanged_.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
