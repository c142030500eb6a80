/*
 * Takes the controllers of a world through their start and their close, each in a fixed order.
 * GameManager calls Init after the items, attributes and player data are set up and before the UI
 * starts, and calls OnCloseGame once the UI has closed.
 */
#include "state/GameCtrl.h"

#include "farm/crops/CropCtrl.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/farms/FarmCtrl.h"
#include "farm/workers/FarmerCtrl.h"
#include "shop/vip/VipCtrl.h"
#include "traffic/gate/GateCtrl.h"
#include "traffic/parking/ParkingLotCtrl.h"
#include "traffic/paths/NavPathCtrl.h"
#include "traffic/vehicles/CarCtrl.h"
#include "traffic/vending/VendingCtrl.h"

namespace fm {

void GameCtrl::Init() {
    CropCtrl::Instance().Init();
    FarmerCtrl::Instance().Init();
    FarmCtrl::Instance().Init();
    ParkingLotCtrl::Instance().Init();
    GateCtrl::Instance().Init();
    CustomerCtrl::Instance().Init();
    NavPathCtrl::Instance().Init();
    CarCtrl::Instance().Init();
    VipCtrl::Instance().Init();
    VendingCtrl::Instance().Init();
}

// The other nine keep the order of Init. A controller added there needs its own line here as well.
void GameCtrl::OnCloseGame() {
    // Unlike the start, the vehicles close before the gate.
    CropCtrl::Instance().OnCloseGame();
    FarmerCtrl::Instance().OnCloseGame();
    FarmCtrl::Instance().OnCloseGame();
    ParkingLotCtrl::Instance().OnCloseGame();
    CarCtrl::Instance().OnCloseGame();
    GateCtrl::Instance().OnCloseGame();
    CustomerCtrl::Instance().OnCloseGame();
    NavPathCtrl::Instance().OnCloseGame();
    VipCtrl::Instance().OnCloseGame();
    VendingCtrl::Instance().OnCloseGame();
}

}  // namespace fm
