#include "shop/boosts/VipTradeMgr.h"

#include "engine/core/Log.h"
#include "foundation/save/SaveKey.h"
#include "shop/boosts/VipBoostClock.h"
#include "shop/boosts/VipTradeData.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

VipTradeMgr::VipTradeMgr() : _data(std::make_unique<VipTradeData>()) {
    vipTradeIsOpen = false;
}
VipTradeMgr::~VipTradeMgr() = default;

void VipTradeMgr::InitLastVipTradeTicks() {
    lastVipTradeTicks = VipBoostClock::LoadStart(SaveKey::lastVipTradeTicksKey);
    vipTradeIsOpen = GetVipTradeRemainTime() > 0;
}

float VipTradeMgr::GetVipTradeRemainTime() const {
    if (lastVipTradeTicks == 0) return 0;
    return GameConst::vipTradeEffectTime - GetUseTimeSecond(lastVipTradeTicks);
}

float VipTradeMgr::GetUseTimeSecond(std::int64_t startTicks) {
    return VipBoostClock::GetUseTimeSecond(startTicks);
}

void VipTradeMgr::OnVipTradeOpen() {
    lastVipTradeTicks = VipBoostClock::NowTicks();
    vipTradeIsOpen = true;
}

void VipTradeMgr::OnVipTradeOver() {
    lastVipTradeTicks = 0;
    vipTradeIsOpen = false;
}

void VipTradeMgr::SaveData() const {
    VipBoostClock::SaveStart(SaveKey::lastVipTradeTicksKey, lastVipTradeTicks);
}

void VipTradeMgr::SetVipTradeData() {
    if (!_data) {
        Log::Error("没有VipTradeData数据！");
        return;
    }
    _data->effectTime = GameConst::vipTradeEffectTime;
    _data->tradeTime = GameConst::vipTradeTime;
}

}  // namespace fm
