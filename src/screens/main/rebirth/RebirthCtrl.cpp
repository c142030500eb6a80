#include "screens/main/rebirth/RebirthCtrl.h"

#include "farm/farms/FarmGridMgr.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {

RebirthCtrl::RebirthCtrl() : _mgr(RebirthMgr::Instance()) {}

void RebirthCtrl::Init() {
    _mgr.InitRebirthInfo();
    RebirthUIEvent::onRebirth.Add(this, &RebirthCtrl::OnRebirth);
    CreateCurWorld();
}

void RebirthCtrl::CreateCurWorld() {
    const auto info = _mgr.GetRebirthInfo();
    if (!info) return;
    const auto config = _mgr.GetRebirthConfigByLv(info->worldLevel);
    if (!config) return;
    GameManager::Instance().LoadSceneBySceneName(config->chassisModel);
}

void RebirthCtrl::OnRebirth(int worldId) {
    // Rewards still in the air were won in this world, so they count before its balances are reset.
    EffectCtrl::CreditRewardsInFlight();
    const Ptr<const RebirthConfig> config = _mgr.GetRebirthConfigByLv(worldId);
    if (!config) return;
    // A failed charge has offered the player the coins that are missing.
    if (!PlayerMgr::Instance().CostItem(Item::Coin, Data::GetWorldPrice(config->id))) return;

    _mgr.OnRebirth();
    FarmGridMgr& farms = FarmGridMgr::Instance();
    GateMgr& gate = GateMgr::Instance();
    ParkingLotMgr& park = ParkingLotMgr::Instance();
    farms.OnRebirth();
    gate.OnRebirth();
    park.OnRebirth();
    PlayerMgr::Instance().OnRebirth();
    // The new world and its coins are stored already: a crash before this world closes must not bring its levels along.
    farms.SaveData();
    gate.SaveData();
    park.SaveData();

    // The map is shown only when the purchase came from it.
    if (VoUIPage::GetPage<RebirthUIPanel>()) VoUIPage::ClosePage<RebirthUIPanel>();
    VoUIPage::ClosePage<TopFixedPanel>();
    // The load waits a moment before it closes this world, so what the buy action still has to reset comes first.
    GameManager::Instance().LoadSceneBySceneName(config->chassisModel);
}

void RebirthCtrl::OnCloseGame() {
    _mgr.SaveData();
    _mgr.OnCloseGame();
    RebirthUIEvent::onRebirth.Remove(this, &RebirthCtrl::OnRebirth);
}

}  // namespace fm
