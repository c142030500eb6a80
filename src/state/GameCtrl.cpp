#include "state/GameCtrl.h"

#include "farm/crops/CropCtrl.h"
#include "shop/vip/VipCtrl.h"

namespace fm {
namespace {

// The controllers that are not built yet. Each keeps its place in the order.

// TODO(workers): FarmerCtrl::Instance().Init()
void StartFarmers() {}
// TODO(workers): FarmerCtrl::Instance().OnCloseGame()
void CloseFarmers() {}
// TODO(farms): FarmCtrl::Instance().Init()
void StartFarms() {}
// TODO(farms): FarmCtrl::Instance().OnCloseGame()
void CloseFarms() {}
// TODO(parking): ParkingLotCtrl::Instance().Init()
void StartParkingLot() {}
// TODO(parking): ParkingLotCtrl::Instance().OnCloseGame()
void CloseParkingLot() {}
// TODO(gate): GateCtrl::Instance().Init()
void StartGate() {}
// TODO(gate): GateCtrl::Instance().OnCloseGame()
void CloseGate() {}
// TODO(customers): CustomerCtrl::Instance().Init()
void StartCustomers() {}
// TODO(customers): CustomerCtrl::Instance().OnCloseGame()
void CloseCustomers() {}
// TODO(paths): NavPathCtrl::Instance().Init()
void StartPaths() {}
// TODO(paths): NavPathCtrl::Instance().OnCloseGame()
void ClosePaths() {}
// TODO(vehicles): CarCtrl::Instance().Init()
void StartCars() {}
// TODO(vehicles): CarCtrl::Instance().OnCloseGame()
void CloseCars() {}
// TODO(vending): VendingCtrl::Instance().Init()
void StartVending() {}
// TODO(vending): VendingCtrl::Instance().OnCloseGame()
void CloseVending() {}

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
