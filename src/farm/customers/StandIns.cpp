#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/IPath.h"

// Neutral bodies for what the customers call of features that are being built beside them.

namespace fm {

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

}  // namespace fm
