#include "state/GameCtrl.h"

#include "shop/vip/VipCtrl.h"
#include "traffic/gate/GateCtrl.h"
#include "traffic/paths/NavPathCtrl.h"

namespace fm {
namespace {

// The controllers that are not built yet. Each keeps its place in the order.

// TODO(crops): CropCtrl::Instance().Init()
void StartCrops() {}
// TODO(crops): CropCtrl::Instance().OnCloseGame()
void CloseCrops() {}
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
// TODO(customers): CustomerCtrl::Instance().Init()
void StartCustomers() {}
// TODO(customers): CustomerCtrl::Instance().OnCloseGame()
void CloseCustomers() {}
void StartGate() {
    GateCtrl::Instance().Init();
}
void CloseGate() {
    GateCtrl::Instance().OnCloseGame();
}
void StartPaths() {
    NavPathCtrl::Instance().Init();
}
void ClosePaths() {
    NavPathCtrl::Instance().OnCloseGame();
}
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
    StartCrops();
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
    CloseCrops();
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
