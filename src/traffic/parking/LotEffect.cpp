#include "traffic/parking/LotEffect.h"

#include "engine/scene/Node.h"
#include "scene/effects/EffectMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

bool ShowLotEffect() {
    return EffectMgr::Current() && EffectMgr::Instance().showLotEffect;
}

void PlayLot(Vec3 position, float scale) {
    EffectMgr::Instance().PlayLot(position, scale);
}

}  // namespace

void LotEffect::OnStart() {
    if (!ShowLotEffect()) return;
    const Ref<ParkingLotInfo> info = ParkingLotMgr::Instance().GetParkingLotInfo();
    // From the underground level on, the lot above no longer changes.
    if (!info || info->parkLv >= PathMgr::parkLvUnder) return;
    PlayLot(node->Position(), 1);
}

}  // namespace fm
