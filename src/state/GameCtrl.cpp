#include "state/GameCtrl.h"

#include "farm/crops/CropCtrl.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/farms/FarmCtrl.h"
#include "farm/workers/FarmerCtrl.h"
#include "shop/vip/VipCtrl.h"
#include "traffic/parking/ParkingLotCtrl.h"
#include "traffic/paths/NavPathCtrl.h"
#include "traffic/vehicles/CarCtrl.h"
#include "traffic/vending/VendingCtrl.h"

namespace fm {
namespace {

// The controllers that are not built yet. Each keeps its place in the order.

void StartFarmers() {
    FarmerCtrl::Instance().Init();
}
void CloseFarmers() {
    FarmerCtrl::Instance().OnCloseGame();
}
void StartFarms() {
    FarmCtrl::Instance().Init();
}
void CloseFarms() {
    FarmCtrl::Instance().OnCloseGame();
}
void StartParkingLot() {
    ParkingLotCtrl::Instance().Init();
}
void CloseParkingLot() {
    ParkingLotCtrl::Instance().OnCloseGame();
}
// TODO(gate): GateCtrl::Instance().Init()
void StartGate() {}
// TODO(gate): GateCtrl::Instance().OnCloseGame()
void CloseGate() {}
void StartCustomers() {
    CustomerCtrl::Instance().Init();
}
void CloseCustomers() {
    CustomerCtrl::Instance().OnCloseGame();
}
void StartPaths() {
    NavPathCtrl::Instance().Init();
}
void ClosePaths() {
    NavPathCtrl::Instance().OnCloseGame();
}
void StartCars() {
    CarCtrl::Instance().Init();
}
void CloseCars() {
    CarCtrl::Instance().OnCloseGame();
}
void StartVending() {
    VendingCtrl::Instance().Init();
}
void CloseVending() {
    VendingCtrl::Instance().OnCloseGame();
}

}  // namespace

void GameCtrl::Init() {
    CropCtrl::Instance().Init();
    StartFarmers();
    StartFarms();
    StartParkingLot();
    StartGate();
    StartCustomers();
    StartPaths();
    StartCars();
    VipCtrl::Instance().Init();
    StartVending();
}

void GameCtrl::OnCloseGame() {
    // Unlike the start, the vehicles close before the gate.
    CropCtrl::Instance().OnCloseGame();
    CloseFarmers();
    CloseFarms();
    CloseParkingLot();
    CloseCars();
    CloseGate();
    CloseCustomers();
    ClosePaths();
    VipCtrl::Instance().OnCloseGame();
    CloseVending();
}

}  // namespace fm
