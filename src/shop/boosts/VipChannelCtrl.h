#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipChannelMgr;

/// The fast-gate boost of one world: its offer cycle, its page, the ad, and the boost's start and end. The offer's
/// window opens 20 s after the last one ended and lasts 40 s; within it a crowded gate asks for the offer's button.
class VipChannelCtrl : public VipOfferCycle {
public:
    VipChannelCtrl();
    ~VipChannelCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    void Init();
    void InitListener();
    void RemoveListener();
    using VipOfferCycle::CreateEffectUpdate;
    void ShowUI();
    void UpdateVipChannelData();
    void OnGiveUpAdAward();
    void OnGetAdAward();
    void WatchAdCallBack(bool isSuccess);
    void OnChannelIsCrowd();

private:
    float BoostLeft() const override;
    void BoostEnded() override;
    /// The window opens: a crowded gate may now ask for the offer's button.
    bool OpenWindow() override;
    void CloseWindow() override;

    VipChannelMgr& _mgr;
};

}  // namespace fm
