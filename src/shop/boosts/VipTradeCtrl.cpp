#include "shop/boosts/VipTradeCtrl.h"

#include "engine/reactive/Timer.h"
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

constexpr float kTick = 1;
constexpr const char* kBannerText = "1921";

}  // namespace

VipTradeCtrl::VipTradeCtrl() : _mgr(VipTradeMgr::Instance()) {
    _mgr.InitLastVipTradeTicks();
    InitListener();
    CreateEffectUpdate();
}

VipTradeCtrl::~VipTradeCtrl() {
    RemoveListener();
}

void VipTradeCtrl::Init() {
    InitListener();
    CreateEffectUpdate();
}

void VipTradeCtrl::OnCloseGame() {
    disposable.Cancel();
    disposable2.Cancel();
    disposable3.Cancel();
    RemoveListener();
    _mgr.SaveData();
}

void VipTradeCtrl::InitListener() {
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

void VipTradeCtrl::CreateEffectUpdate() {
    if (_mgr.GetVipTradeRemainTime() > 0) {
        disposable.Cancel();
        disposable = Timer::Every(this, kTick, [this] {
            if (_mgr.GetVipTradeRemainTime() > 0) return;
            VipTradeEvent::onVipTradeEnd.Raise();
            _mgr.OnVipTradeOver();
            CreateIntervalUpdate();
            disposable.Cancel();
        });
        return;
    }
    disposable3.Cancel();
    disposable3 = Timer::After(this, kTick, [this] {
        MainMenuUIEvent::showVipTradeBtn.Raise(false);
        CreateIntervalUpdate();
    });
}

void VipTradeCtrl::CreateIntervalUpdate() {
    if (_mgr.GetVipTradeRemainTime() > 0) return;
    disposable2.Cancel();
    disposable2 = Timer::After(this, GameConst::vipTradeIntervalTime, [this] {
        MainMenuUIEvent::showVipTradeBtn.Raise(true);
        disposable2 = Timer::After(this, GameConst::normalVipBtnTimeOutLimit, [this] {
            MainMenuUIEvent::showVipTradeBtn.Raise(false);
            CreateIntervalUpdate();
        });
    });
}

void VipTradeCtrl::ShowUI() {
    UpdateVipTradeData();
    VoUIPage::ShowPage<VipTradePanel>(PageData(_mgr.GetData()), VoUIPage::kNoTab);
}

void VipTradeCtrl::UpdateVipTradeData() {
    _mgr.SetVipTradeData();
}

void VipTradeCtrl::OnGiveUpAdAward() {
    MainMenuUIEvent::showVipTradeBtn.Raise(false);
    CreateIntervalUpdate();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->TradeCancle();
}

void VipTradeCtrl::OnGetAdAward() {
    MainMenuUIEvent::showVipTradeBtn.Raise(false);
    ZqAdsInterface::ShowRewardAd(AdTag::Shop, {this, &VipTradeCtrl::WatchAdCallBack});
}

void VipTradeCtrl::WatchAdCallBack(bool isSuccess) {
    if (isSuccess) {
        VipTradeEvent::onVipTradeStart.Raise();
        _mgr.OnVipTradeOpen();
        CreateEffectUpdate();
        const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
        if (main) {
            main->TradeWatchSuccess();
            main->ShowDoubleEffect(kBannerText, "", "");
        }
        CustomerMgr::Instance().UpdateSpeed();
        if (main) main->UpdateFarmerSpeed(true);
    }
    CreateIntervalUpdate();
}

}  // namespace fm
