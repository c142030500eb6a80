/*
 * Ties the sale offer's page, its ad and the boost to the shared cycle. The page's events arrive
 * here, an accepted offer asks for an ad, and a successful answer begins the boost in the manager
 * and sets the watch for its end. The start time lives in the manager, which outlasts this
 * controller, so a new controller can pick up a running boost.
 */
#include "shop/boosts/VipTradeCtrl.h"

#include "farm/customers/CustomerMgr.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/boosts/VipTradeData.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTradeMgr.h"
#include "shop/boosts/VipTradePanel.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
namespace {

constexpr const char* kBannerText = "1921";

}  // namespace

// The stored start must be loaded before CreateEffectUpdate, which asks for the time left to
// choose between watching and offering. The timers start here and not in the base constructor,
// where the overrides of this class would not be reached yet.
VipTradeCtrl::VipTradeCtrl()
    : VipOfferCycle({.interval = GameConst::vipTradeIntervalTime, .closesAtStart = true}),
      _mgr(VipTradeMgr::Instance()) {
    _mgr.InitLastVipTradeTicks();
    InitListener();
    CreateEffectUpdate();
}

VipTradeCtrl::~VipTradeCtrl() {
    RemoveListener();
}

// The start is not loaded again, since the manager still holds it.
void VipTradeCtrl::Init() {
    InitListener();
    CreateEffectUpdate();
}

void VipTradeCtrl::OnCloseGame() {
    StopTimers();
    RemoveListener();
    _mgr.SaveData();
}

void VipTradeCtrl::InitListener() {
    // Removing first keeps a single subscription when this is called twice, as by the constructor
    // and then Init.
    RemoveListener();
    VipTradeEvent::showVipTradePanel.Add(this, &VipTradeCtrl::ShowUI);
    VipTradeEvent::onGetAdAward.Add(this, &VipTradeCtrl::OnGetAdAward);
    VipTradeEvent::onGiveUpAdAward.Add(this, &VipTradeCtrl::OnGiveUpAdAward);
}

void VipTradeCtrl::RemoveListener() {
    VipTradeEvent::showVipTradePanel.Remove(this, &VipTradeCtrl::ShowUI);
    VipTradeEvent::onGetAdAward.Remove(this, &VipTradeCtrl::OnGetAdAward);
    VipTradeEvent::onGiveUpAdAward.Remove(this, &VipTradeCtrl::OnGiveUpAdAward);
}

float VipTradeCtrl::BoostLeft() const {
    return _mgr.GetVipTradeRemainTime();
}

// Listeners of onVipTradeEnd are called before the manager ends the run.
void VipTradeCtrl::BoostEnded() {
    VipTradeEvent::onVipTradeEnd.Raise();
    _mgr.OnVipTradeOver();
}

bool VipTradeCtrl::OpenWindow() {
    MainMenuUIEvent::showVipTradeBtn.Raise(true);
    return true;
}

void VipTradeCtrl::CloseWindow() {
    MainMenuUIEvent::showVipTradeBtn.Raise(false);
}

void VipTradeCtrl::ShowUI() {
    // The record must be filled before the page is shown, as the page gets a pointer to it.
    UpdateVipTradeData();
    VoUIPage::ShowPage<VipTradePanel>(PageData(_mgr.GetData()), VoUIPage::kNoTab);
}

void VipTradeCtrl::UpdateVipTradeData() {
    _mgr.SetVipTradeData();
}

void VipTradeCtrl::OnGiveUpAdAward() {
    CloseAndCycle();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->TradeCancle();
}

void VipTradeCtrl::OnGetAdAward() {
    CloseWindow();
    ZqAdsInterface::ShowRewardAd(AdTag::Shop, {this, &VipTradeCtrl::WatchAdCallBack});
}

// A failed ad skips straight to the new cycle.
void VipTradeCtrl::WatchAdCallBack(bool isSuccess) {
    if (isSuccess) {
        VipTradeEvent::onVipTradeStart.Raise();
        // The run has to begin before CreateEffectUpdate, which otherwise would find no time left
        // and start an offer instead of the watch.
        _mgr.OnVipTradeOpen();
        CreateEffectUpdate();
        // The main screen may be absent; the boost and the customers' speed do not depend on it.
        const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
        if (main) {
            main->TradeWatchSuccess();
            main->ShowDoubleEffect(kBannerText, "", "");
        }
        CustomerMgr::Instance().UpdateSpeed();
        if (main) main->UpdateFarmerSpeed(true);
    }
    // After a success the running boost makes this return at once. After a failure it replaces any
    // pending time-out with a full new wait.
    CreateIntervalUpdate();
}

}  // namespace fm
