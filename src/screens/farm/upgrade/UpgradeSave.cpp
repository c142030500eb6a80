/*
 * Calls SaveData on four singletons in turn, so one paid upgrade is stored by four separate calls,
 * coins first.
 */
#include "screens/farm/upgrade/UpgradeSave.h"

#include "farm/farms/FarmGridMgr.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {

void UpgradeSave::SaveProgress() {
    PlayerMgr::Instance().SaveData();
    FarmGridMgr::Instance().SaveData();
    ParkingLotMgr::Instance().SaveData();
    GateMgr::Instance().SaveData();
}

}  // namespace fm
