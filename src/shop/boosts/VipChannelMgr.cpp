/*
 * Holds the gate boost's state and passes its loading, counting, start, end and saving to `_run`,
 * which is built over this manager's own start ticks and running flag. The offer's page reads a
 * separate record that SetVipChannelData fills.
 */
#include "shop/boosts/VipChannelMgr.h"

#include "engine/core/Log.h"
#include "foundation/save/SaveKey.h"
#include "shop/boosts/VipBoostClock.h"
#include "shop/boosts/VipChannelData.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

// The ticks and the flag are declared before `_run`, so they already hold 0 and false when it is
// built.
VipChannelMgr::VipChannelMgr()
    : _data(std::make_unique<VipChannelData>()),
      _run(SaveKey::lastVipChannelTicksKey, GameConst::vipChannelEffectTime, lastVipChannelTicks, vipChannelIsOpen) {}
VipChannelMgr::~VipChannelMgr() = default;

void VipChannelMgr::InitLastVipChannelTicks() {
    _run.Load();
}

float VipChannelMgr::GetVipChannelRemainTime() const {
    return _run.Left();
}

float VipChannelMgr::GetUseTimeSecond(std::int64_t startTicks) {
    return VipBoostClock::GetUseTimeSecond(startTicks);
}

void VipChannelMgr::OnVipChannelOpen() {
    _run.Begin();
}

void VipChannelMgr::OnVipChannelOver() {
    _run.End();
}

void VipChannelMgr::SaveData() const {
    _run.Save();
}

// Refills the one record that GetData hands out, so call it before the page is shown.
void VipChannelMgr::SetVipChannelData() {
    if (!_data) {
        Log::Error("没有VipChannelData数据！");
        return;
    }
    _data->effectTime = GameConst::vipChannelEffectTime;
    _data->checkInTime = GameConst::vipChannelCheckInTime;
}

}  // namespace fm
