#include "traffic/parking/LotEffect.h"

#include "engine/scene/Node.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

// TODO(effects): EffectMgr::Current() && EffectMgr::Instance().showLotEffect
bool ShowLotEffect() {
    return false;
}

// TODO(effects): EffectMgr::Instance().PlayLot(position, scale)
void PlayLot(Vec3 /*position*/, float /*scale*/) {}

}  // namespace

void LotEffect::OnStart() {
    if (!ShowLotEffect()) return;
    const Ref<ParkingLotInfo> info = ParkingLotMgr::Instance().GetParkingLotInfo();
    // From the underground level on, the lot above no longer changes.
    if (!info || info->parkLv >= PathMgr::parkLvUnder) return;
    PlayLot(node->Position(), 1);
}

}  // namespace fm
