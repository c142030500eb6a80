/*
 * Conducts a VIP visit from arrival to departure, mostly by answering events. A ship or a rocket
 * brings the visitor; the ship's arrival creates the visitor, whose own arrival, click and exit
 * drive the main screen and the offer. Taking or refusing the offer sends the visitor back, and
 * its exit then sends the ship or rocket away. The ship and the visitor are held by `VipMgr`, so
 * each step looks them up again and copes with their being gone. `Init` must run for the events to
 * be heard, and `OnCloseGame` undoes that.
 */
#include "shop/vip/VipCtrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/vip/Ship.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/VipNpc.h"
#include "shop/vip/VipSpace.h"
#include "shop/vip/VipUIEvent.h"
#include "shop/vip/VipUIMgr.h"
#include "shop/vip/VipUIPanel.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr float kRewardVolume = 0.8f;
constexpr int kGemsItem = 2;

// Null while there is no hub, or when the hub has no rocket.
Ref<VipSpace> Rocket() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    return hub ? hub->vipSpace : nullptr;
}

}  // namespace

void VipCtrl::Init() {
    _mgr = &VipMgr::Instance();
    // The visitor's data is loaded before the listeners are added, so that no event can meet the
    // data of an earlier world.
    _mgr->InitVipAdInfo();
    AddListeners();
    _flyEffectTargetPos = {};
}

void VipCtrl::OnCloseGame() {
    RemoveListeners();
}

void VipCtrl::AddListeners() {
    // A world may start again without having closed; a listener is never added twice.
    RemoveListeners();
    GameEvent::onShipArrive.Add(this, &VipCtrl::OnShipArrive);
    GameEvent::onVipNpcArrive.Add(this, &VipCtrl::OnVipNpcArrive);
    GameEvent::onVipNpcExit.Add(this, &VipCtrl::OnVipNpcExit);
    GameEvent::onVipNpcClick.Add(this, &VipCtrl::OnVipNpcClick);
    VipUIEvent::onGiveUpAdAward.Add(this, &VipCtrl::OnGiveUpAdAward);
    VipUIEvent::onGetAdAward.Add(this, &VipCtrl::OnGetAdAward);
}

void VipCtrl::RemoveListeners() {
    GameEvent::onShipArrive.Remove(this, &VipCtrl::OnShipArrive);
    GameEvent::onVipNpcArrive.Remove(this, &VipCtrl::OnVipNpcArrive);
    GameEvent::onVipNpcExit.Remove(this, &VipCtrl::OnVipNpcExit);
    GameEvent::onVipNpcClick.Remove(this, &VipCtrl::OnVipNpcClick);
    VipUIEvent::onGiveUpAdAward.Remove(this, &VipCtrl::OnGiveUpAdAward);
    VipUIEvent::onGetAdAward.Remove(this, &VipCtrl::OnGetAdAward);
}

void VipCtrl::OnCreateShip(bool isGuide) {
    if (!_mgr) _mgr = &VipMgr::Instance();
    if (AirPortObjMgr::IsHuojian()) {
        // The rocket is part of the scene and is only shown, so this way needs neither the config
        // row nor a ship.
        if (const Ref<VipSpace> rocket = Rocket()) {
            rocket->ShowSpace();
        } else {
            Log::Error("the visitor has no rocket");
        }
        return;
    }
    const VipAdInfo& info = _mgr->GetVipAdInfo();
    // Without a row the info is empty and has no model to load, so this must come before any use
    // of its names.
    if (!_mgr->GetVipAdConfig()) return;
    isGuideVip = isGuide;
    const Ref<Node> go = GOUtil::CreateGO(PathUtil::GetShipPrefabPath(info.shipModelName), NodeName::vipNode,
                                          _mgr->shipStartPoint(), FromEuler({}), false);
    if (!go) return;
    const Ref<Ship> ship = go->GetOrAdd<Ship>();
    // Set right after creation because the ship hands its speed to the agent once, in its
    // `OnStart`; a later change would not reach the agent.
    ship->SetMoveSpeed(info.shipMoveSpeed);
    ship->SetDestination(_mgr->shipEndPoint(), ShipWorkType::Enter);
    _mgr->SetShip(ship);
}

void VipCtrl::OnShipArrive() {
    OnCreateVipNpc();
}

void VipCtrl::OnCreateVipNpc() {
    if (!_mgr) _mgr = &VipMgr::Instance();
    const VipAdInfo& info = _mgr->GetVipAdInfo();
    const Ref<Node> go = GOUtil::CreateGO(PathUtil::GetVipNpcPrefabPath(info.npcModelName), NodeName::vipNode,
                                          _mgr->vipNpcStartPoint(), FromEuler({}), false);
    if (!go) return;
    const Ref<VipNpc> npc = go->GetOrAdd<VipNpc>();
    float moveFactor = info.npcMoveSpeed;
    // The guide's pace holds for one visitor: the flag, set when the ship was made, is used up
    // here, and the next visitor walks at the normal speed.
    if (isGuideVip) {
        moveFactor *= kGuideSpeedFactor;
        isGuideVip = false;
    }
    npc->SetMoveAndAnimSpeed(moveFactor, info.npcAnimSpeed);
    npc->SetDestination(_mgr->vipNpcEndPoint(), VipNpcWorkType::GoToTradePoint);
    _mgr->SetVipNpc(npc);
}

void VipCtrl::OnVipNpcArrive() {
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->VipArrive();
}

void VipCtrl::OnVipNpcClick() {
    VipUIEvent::showVipUIPanel.Raise();
}

void VipCtrl::DoVipNpcGoBackShip() {
    // The offer stays open until it is closed, so the visitor may have left already: after the ad's answer, or at the
    // end of its time at the plaza.
    const Ref<VipNpc> npc = _mgr ? _mgr->GetVipNpc() : nullptr;
    if (!npc) return;
    npc->SetDestination(_mgr->vipNpcStartPoint(), VipNpcWorkType::GoBackShip);
}

void VipCtrl::OnVipNpcExit() {
    // The vehicle leaves only on the visitor's exit, not when the offer is answered, so the
    // visitor has time to walk back.
    if (AirPortObjMgr::IsHuojian()) {
        if (const Ref<VipSpace> rocket = Rocket()) rocket->LeaveSpace();
    } else if (const Ref<Ship> ship = _mgr ? _mgr->GetShip() : nullptr) {
        ship->SetDestination(_mgr->shipExitPoint(), ShipWorkType::Exit);
    } else {
        Log::Error("the visitor has no ship");
    }
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->VipGoToShip();
}

void VipCtrl::OnGiveUpAdAward() {
    DoVipNpcGoBackShip();
    MainMenuUIEvent::hideTVBtn.Raise();
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->VipCancle();
}

void VipCtrl::OnGetAdAward(Vec3 flyTarget) {
    // Kept in a field because the ad answers later, and its callback receives only whether it
    // succeeded.
    _flyEffectTargetPos = flyTarget;
    // The visitor sets off before the ad is shown, so it leaves whatever the ad's result.
    DoVipNpcGoBackShip();
    MainMenuUIEvent::hideTVBtn.Raise();
    ZqAdsInterface::ShowRewardAd(AdTag::VIP, {this, &VipCtrl::WatchAdCallBack});
}

void VipCtrl::WatchAdCallBack(bool isSuccess) {
    const VipUIData* const data = VipUIMgr::Instance().GetVipUIData();
    // A failed ad pays nothing and leaves the page as it is.
    if (!isSuccess || !data) return;
    AudioController::Instance().SoundPlay(AudioName::FlyGemAndCoinStart, kRewardVolume);
    if (data->awardItemId == kGemsItem) {
        // Gems are paid whole, so 12.7 becomes 12; coins keep their fraction. Any item id other
        // than the gems' is paid as coins.
        EffectCtrl::Instance().ShowFlyGemAnim(_flyEffectTargetPos, std::trunc(data->awardItemCount),
                                              ItemGetType::Award);
    } else {
        EffectCtrl::Instance().ShowFlyCoinAnim(_flyEffectTargetPos, data->awardItemCount, ItemGetType::Award);
    }
    _flyEffectTargetPos = {};
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->VipWatchSuccess();
    // The page may never have been made or may be closed by the time the ad answers, so it is
    // hidden only while active.
    if (const Ref<VipUIPanel> page = VoUIPage::GetPage<VipUIPanel>(); page && page->isActive()) page->Hide();
}

}  // namespace fm
