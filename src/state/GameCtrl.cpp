#include "state/GameCtrl.h"

#include "farm/farms/FarmCtrl.h"
#include "shop/vip/VipCtrl.h"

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
void StartFarms() {
    FarmCtrl::Instance().Init();
}
void CloseFarms() {
    FarmCtrl::Instance().OnCloseGame();
}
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
