#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class VipChannelMgr;

/// The fast-gate boost of one world: its offer cycle, its page, the ad, and the boost's start and end. The offer's
/// window opens 20 s after the last one ended and lasts 40 s; within it a crowded gate asks for the offer's button.
class VipChannelCtrl : public Object {
public:
    VipChannelCtrl();
    ~VipChannelCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    void Init();
    void InitListener();
    void RemoveListener();
    /// Watches a running boost to its end, or starts the offer cycle a second from now.
    void CreateEffectUpdate();
    /// The offer cycle: nothing while the boost runs; otherwise the window opens after a wait, and closes again.
    void CreateIntervalUpdate();
    void ShowUI();
    void UpdateVipChannelData();
    void OnGiveUpAdAward();
    void OnGetAdAward();
    void WatchAdCallBack(bool isSuccess);
    void OnChannelIsCrowd();

private:
    VipChannelMgr& _mgr;
    /// The effect watch, the offer cycle and the start check.
    Subscription disposable, disposable2, disposable3;
};

}  // namespace fm
