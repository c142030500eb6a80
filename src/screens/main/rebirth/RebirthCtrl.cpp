#include "screens/main/rebirth/RebirthCtrl.h"

#include "scene/effects/EffectCtrl.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "state/GameManager.h"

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

void RebirthCtrl::OnRebirth(int /*worldId*/) {
    // Rewards still in the air were won in this world, so they count before its balances are reset.
    EffectCtrl::CreditRewardsInFlight();
    // TODO(rebirth): charge the world's price, reset the farms, gate, car park and coins, and load its scene.
}

void RebirthCtrl::OnCloseGame() {
    _mgr.SaveData();
    _mgr.OnCloseGame();
    RebirthUIEvent::onRebirth.Remove(this, &RebirthCtrl::OnRebirth);
}

}  // namespace fm
