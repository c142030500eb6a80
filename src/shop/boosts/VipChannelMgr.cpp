#include "shop/boosts/VipChannelMgr.h"

#include "engine/core/Log.h"
#include "foundation/save/SaveKey.h"
#include "shop/boosts/VipBoostClock.h"
#include "shop/boosts/VipChannelData.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

VipChannelMgr::VipChannelMgr() : _data(std::make_unique<VipChannelData>()) {}
VipChannelMgr::~VipChannelMgr() = default;

void VipChannelMgr::InitLastVipChannelTicks() {
    lastVipChannelTicks = VipBoostClock::LoadStart(SaveKey::lastVipChannelTicksKey);
    vipChannelIsOpen = GetVipChannelRemainTime() > 0;
}

float VipChannelMgr::GetVipChannelRemainTime() const {
    if (lastVipChannelTicks == 0) return 0;
    return GameConst::vipChannelEffectTime - GetUseTimeSecond(lastVipChannelTicks);
}

float VipChannelMgr::GetUseTimeSecond(std::int64_t startTicks) {
    return VipBoostClock::GetUseTimeSecond(startTicks);
}

void VipChannelMgr::OnVipChannelOpen() {
    lastVipChannelTicks = VipBoostClock::NowTicks();
    vipChannelIsOpen = true;
}

void VipChannelMgr::OnVipChannelOver() {
    lastVipChannelTicks = 0;
    vipChannelIsOpen = false;
}

void VipChannelMgr::SaveData() const {
    VipBoostClock::SaveStart(SaveKey::lastVipChannelTicksKey, lastVipChannelTicks);
}

void VipChannelMgr::SetVipChannelData() {
    if (!_data) {
        Log::Error("没有VipChannelData数据！");
        return;
    }
    _data->effectTime = GameConst::vipChannelEffectTime;
    _data->checkInTime = GameConst::vipChannelCheckInTime;
}

}  // namespace fm
