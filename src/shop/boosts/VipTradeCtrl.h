#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipTradeMgr;

/// The fast-sale boost of one world: its offer cycle, its page, the ad, and the boost's start and end. While it runs
/// every counter trade takes half a second and the main screen doubles the world's pace.
class VipTradeCtrl : public VipOfferCycle {
public:
    VipTradeCtrl();
    ~VipTradeCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    void Init();
    void InitListener();
    void RemoveListener();
    using VipOfferCycle::CreateEffectUpdate;
    void ShowUI();
    void UpdateVipTradeData();
    void OnGiveUpAdAward();
    void OnGetAdAward();
    void WatchAdCallBack(bool isSuccess);

private:
    float BoostLeft() const override;
    void BoostEnded() override;
    /// The window opens: the offer's button shows.
    bool OpenWindow() override;
    void CloseWindow() override;

    VipTradeMgr& _mgr;
};

}  // namespace fm
