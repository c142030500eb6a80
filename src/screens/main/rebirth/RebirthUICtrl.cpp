/*
 * Answers the request to open the world map by refilling the shared view model and showing the
 * page.
 */
#include "screens/main/rebirth/RebirthUICtrl.h"

#include "engine/core/Time.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIMgr.h"
#include "screens/main/rebirth/RebirthUIPanel.h"

namespace fm {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

RebirthUICtrl::RebirthUICtrl() : _mgr(RebirthUIMgr::Instance()) {
    RebirthUIEvent::showRebirthUI.Add(this, &RebirthUICtrl::ShowRebirthUI);
}

void RebirthUICtrl::Init() {
    RebirthUIEvent::showRebirthUI.Add(this, &RebirthUICtrl::ShowRebirthUI);
}

void RebirthUICtrl::OnCloseGame() {
    // The event is static and outlives this controller, so the listener has to go with its world.
    RebirthUIEvent::showRebirthUI.Remove(this, &RebirthUICtrl::ShowRebirthUI);
}

void RebirthUICtrl::ShowRebirthUI() {
    const RebirthMgr& rebirth = RebirthMgr::Instance();
    _mgr.SetCurWorldLv(rebirth.GetCurWorldLv());
    _mgr.SetBuyCityCostData(rebirth.GetAllRebirthConfigs());
    _mgr.SetUIOpenTick(Time::Real() * kMillisecondsPerSecond);
    // Comes last because the page reads the model as it becomes active. It gets a pointer to
    // RebirthUIMgr's own data, not a copy.
    VoUIPage::ShowPage<RebirthUIPanel>(PageData(&_mgr.GetData()));
}

}  // namespace fm
