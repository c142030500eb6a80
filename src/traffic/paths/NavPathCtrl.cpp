/*
 * Has the car and bike way points read again at each car park refresh, from Init, which adds the
 * listener, to OnCloseGame, which removes it.
 */
#include "traffic/paths/NavPathCtrl.h"

#include "foundation/GameEvent.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {

NavPathCtrl::NavPathCtrl() : mgr(NavPathMgr::Instance()) {}

void NavPathCtrl::Init() {
    GameEvent::refreshParkingLot.Add(this, &NavPathCtrl::RefreshParkingLot);
}

void NavPathCtrl::OnCloseGame() {
    mgr.OnCloseGame();
    GameEvent::refreshParkingLot.Remove(this, &NavPathCtrl::RefreshParkingLot);
}

void NavPathCtrl::RefreshParkingLot() {
    mgr.InitCarWayPointLst();
    mgr.InitBikeWayPointLst();
}

}  // namespace fm
