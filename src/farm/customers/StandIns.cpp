#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vending/VendingMgr.h"

// Neutral bodies for what the customers call of features that are being built beside them.

namespace fm {

List<int> FarmGridMgr::GetBeShoppedGridIds(int /*customerGUID*/, int /*buyCount*/) const {
    return {};  // TODO(farmctrl)
}
int FarmGridMgr::AddToFarmGridQueueAndGetLength(int /*gridId*/, int /*customerGUID*/, int /*maxLenght*/,
                                                int& queueIdx) {
    queueIdx = -1;  // TODO(farmctrl)
    return -1;
}
bool FarmGridMgr::GetFarmQueueNotFull(int /*farmId*/) const {
    return true;  // TODO(farmctrl)
}

void FarmerMgr::UpdateFarmerWorking(int /*farmId*/) {}  // TODO(workers)
void FarmerMgr::InitConfigs() {}                        // TODO(workers)

int GateMgr::GetAvailableChannelIdx(int /*customerGUID*/) const {
    return 0;  // TODO(gate)
}
bool GateMgr::ChannelNotFull(int /*channelIndex*/) const {
    return false;  // TODO(gate)
}
void GateMgr::AddToChannelQueueDic(int /*channelIdx*/, int /*customerGUID*/) {}  // TODO(gate)
Ptr<ChannelInfo> GateMgr::GetChannelInfoById(int /*channelId*/) {
    return nullptr;  // TODO(gate)
}

Ptr<Space> ParkingLotMgr::GetSpaceBySpaceId(int /*spaceId*/) const {
    return nullptr;  // TODO(parking)
}

Vec3 NavPathMgr::GetGateEnterPointByIdx(int /*channelIdx*/, int /*queueIdx*/) {
    return {};  // TODO(paths)
}
Vec3 NavPathMgr::GetGateEnterPatrolPoint(int /*channelIndex*/) {
    return {};  // TODO(paths)
}
Vec3 NavPathMgr::GetGateQuitPoint(Vec3 /*customerPos*/) {
    return {};  // TODO(paths)
}
Vec3 NavPathMgr::GetFarmGridCheckPoint(int /*gridId*/, int /*idleIndex*/) const {
    return {};  // TODO(paths)
}
Vec3 NavPathMgr::GetFarmGridEnterPoint(int /*gridId*/, int /*queueIdx*/, int /*length*/) const {
    return {};  // TODO(paths)
}
Ref<Node> NavPathMgr::GetBalanceStationEnterTrans(int /*gridId*/) const {
    return {};  // TODO(paths)
}
Ref<Node> NavPathMgr::balanceGetOffPoint() {
    return {};  // TODO(paths)
}

void Car::SetRideCustomer(Ref<Node> /*rider*/) {}  // TODO(vehicles)
void Car::ShowRideCustomer(bool /*isShow*/) {}     // TODO(vehicles)
void IPath::Leave() {}                             // TODO(vehicles)
void Car::OnUpdate() {}                            // TODO(vehicles)
void IPath::OnUpdate() {}                          // TODO(vehicles)

VendingMgr::VendingMgr() = default;  // TODO(vending)
Ref<Node> VendingMgr::GetDrinkVending() const {
    return {};  // TODO(vending)
}

}  // namespace fm
