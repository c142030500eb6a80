#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class VipTradeMgr;

/// The fast-sale boost of one world: its offer cycle, its page, the ad, and the boost's start and end. While it runs
/// every counter trade takes half a second and the main screen doubles the world's pace.
class VipTradeCtrl : public Object {
public:
    VipTradeCtrl();
    ~VipTradeCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    void Init();
    void InitListener();
    void RemoveListener();
    /// Watches a running boost to its end, or starts the offer cycle a second from now.
    void CreateEffectUpdate();
    /// The offer cycle: nothing while the boost runs; otherwise the offer shows after a wait, and goes again.
    void CreateIntervalUpdate();
    void ShowUI();
    void UpdateVipTradeData();
    void OnGiveUpAdAward();
    void OnGetAdAward();
    void WatchAdCallBack(bool isSuccess);

private:
    VipTradeMgr& _mgr;
    /// The effect watch, the offer cycle and the start check.
    Subscription disposable, disposable2, disposable3;
};

}  // namespace fm
