/*
 * Connects the offer cycle, the offer's page, the ad and the boost. The base class keeps the time
 * and calls the overrides here, while the page and the gates are heard through events. Taking the
 * offer closes its window and asks for an ad, whose answer arrives in WatchAdCallBack and may
 * start the boost. What must be remembered between these steps, such as whether the button may
 * show, lies in VipChannelMgr.
 */
#include "shop/boosts/VipChannelCtrl.h"

#include "engine/core/Strings.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/boosts/VipChannelData.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipChannelMgr.h"
#include "shop/boosts/VipChannelPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/gate/ChannelUIEvent.h"

namespace fm {
namespace {

constexpr const char* kBannerText = "240";

}  // namespace

VipChannelCtrl::VipChannelCtrl()
    : VipOfferCycle({.interval = GameConst::vipChannelIntervalTime}), _mgr(VipChannelMgr::Instance()) {
    // The stored start has to be read before the timers are set up, since BoostLeft answers from
    // the manager.
    _mgr.InitLastVipChannelTicks();
    InitListener();
    CreateEffectUpdate();
}

VipChannelCtrl::~VipChannelCtrl() {
    RemoveListener();
}

void VipChannelCtrl::Init() {
    InitListener();
    CreateEffectUpdate();
}

void VipChannelCtrl::OnCloseGame() {
    StopTimers();
    RemoveListener();
    _mgr.SaveData();
}

void VipChannelCtrl::InitListener() {
    // Removing first keeps a second call, such as Init after the constructor, from registering the
    // handlers twice and running each of them twice per event.
    RemoveListener();
    VipChannelEvent::showVipChannelPanel.Add(this, &VipChannelCtrl::ShowUI);
    VipChannelEvent::onGetAdAward.Add(this, &VipChannelCtrl::OnGetAdAward);
    VipChannelEvent::onGiveUpAdAward.Add(this, &VipChannelCtrl::OnGiveUpAdAward);
    ChannelUIEvent::onChannelIsCrowd.Add(this, &VipChannelCtrl::OnChannelIsCrowd);
}

void VipChannelCtrl::RemoveListener() {
    VipChannelEvent::showVipChannelPanel.Remove(this, &VipChannelCtrl::ShowUI);
    VipChannelEvent::onGetAdAward.Remove(this, &VipChannelCtrl::OnGetAdAward);
    VipChannelEvent::onGiveUpAdAward.Remove(this, &VipChannelCtrl::OnGiveUpAdAward);
    ChannelUIEvent::onChannelIsCrowd.Remove(this, &VipChannelCtrl::OnChannelIsCrowd);
}

float VipChannelCtrl::BoostLeft() const {
    return _mgr.GetVipChannelRemainTime();
}

void VipChannelCtrl::BoostEnded() {
    // The manager is updated before the event goes out, so that listeners who ask it find the
    // boost already over.
    _mgr.OnVipChannelOver();
    VipChannelEvent::onVipChannelClose.Raise();
}

bool VipChannelCtrl::OpenWindow() {
    _mgr.vipChannelBtnCanShow = true;
    return true;
}

void VipChannelCtrl::CloseWindow() {
    MainMenuUIEvent::showVipChannelBtn.Raise(false);
    _mgr.vipChannelBtnCanShow = false;
}

void VipChannelCtrl::OnChannelIsCrowd() {
    // A running boost needs no offer, and outside the window a crowded gate is ignored; the gate
    // has to report again once the window is open.
    if (!_mgr.vipChannelIsOpen && _mgr.vipChannelBtnCanShow) MainMenuUIEvent::showVipChannelBtn.Raise(true);
}

void VipChannelCtrl::ShowUI() {
    // The record is filled first because the page is opened with it.
    UpdateVipChannelData();
    VoUIPage::ShowPage<VipChannelPanel>(PageData(_mgr.GetData()), VoUIPage::kNoTab);
}

void VipChannelCtrl::UpdateVipChannelData() {
    _mgr.SetVipChannelData();
}

void VipChannelCtrl::OnGiveUpAdAward() {
    CloseAndCycle();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ChannelCancle();
}

void VipChannelCtrl::OnGetAdAward() {
    // Closed before the ad is requested, so that a gate reporting a crowd while the ad plays
    // cannot bring the button back. An owner of no-ads gets the answer within the next call, so
    // the window must be settled by then.
    CloseWindow();
    ZqAdsInterface::ShowRewardAd(AdTag::passageway, {this, &VipChannelCtrl::WatchAdCallBack});
}

void VipChannelCtrl::WatchAdCallBack(bool isSuccess) {
    if (isSuccess) {
        // The manager opens the boost before the timers are set up again, because the time left is
        // taken from it.
        _mgr.OnVipChannelOpen();
        CreateEffectUpdate();
        VipChannelEvent::onOpenVipChannel.Raise();
        // The main menu may be absent; the boost then starts all the same, without its banner.
        const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
        if (main) {
            main->ChannelWatchSuccess();
            main->ShowDoubleEffect(kBannerText, ToText(GameConst::vipChannelEffectTime),
                                   ToText(GameConst::vipChannelCheckInTime));
        }
        // Customers who are already on the farm are told one by one, and entries without a
        // customer are skipped.
        for (const auto& [id, customer] : CustomerMgr::Instance()._customerDicByGUID) {
            if (customer) customer->ChannelEffect();
        }
    }
    CreateIntervalUpdate();
}

}  // namespace fm
