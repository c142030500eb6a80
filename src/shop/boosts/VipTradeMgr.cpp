/*
 * Holds the sale boost's state and passes its timing and storing to `_run`, built over the start
 * ticks and the flag declared here. The flag is static, so it can be read without the instance.
 */
#include "shop/boosts/VipTradeMgr.h"

#include "engine/core/Log.h"
#include "foundation/save/SaveKey.h"
#include "shop/boosts/VipBoostClock.h"
#include "shop/boosts/VipTradeData.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

VipTradeMgr::VipTradeMgr()
    : _data(std::make_unique<VipTradeData>()),
      _run(SaveKey::lastVipTradeTicksKey, GameConst::vipTradeEffectTime, lastVipTradeTicks, vipTradeIsOpen) {
    // A static member cannot stand in the initializer list, so it is reset here, before
    // InitLastVipTradeTicks reads the stored start.
    vipTradeIsOpen = false;
}
VipTradeMgr::~VipTradeMgr() = default;

void VipTradeMgr::InitLastVipTradeTicks() {
    _run.Load();
}

float VipTradeMgr::GetVipTradeRemainTime() const {
    return _run.Left();
}

float VipTradeMgr::GetUseTimeSecond(std::int64_t startTicks) {
    return VipBoostClock::GetUseTimeSecond(startTicks);
}

void VipTradeMgr::OnVipTradeOpen() {
    _run.Begin();
}

void VipTradeMgr::OnVipTradeOver() {
    _run.End();
}

void VipTradeMgr::SaveData() const {
    _run.Save();
}

// Copies the configured figures into the record that GetData hands out; it does not touch the
// boost itself.
void VipTradeMgr::SetVipTradeData() {
    if (!_data) {
        Log::Error("没有VipTradeData数据！");
        return;
    }
    _data->effectTime = GameConst::vipTradeEffectTime;
    _data->tradeTime = GameConst::vipTradeTime;
}

}  // namespace fm
