#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipTradeMgr;

/// The fast-sale boost of one world: its offer cycle, its page, the ad, and the boost's start and end. While it runs
/// every counter trade takes half a second and the main screen doubles the world's pace.
class VipTradeCtrl : public VipOfferCycle {
public:
    /// Reads the stored start, listens, and watches a running boost or starts the offer cycle.
    VipTradeCtrl();
    ~VipTradeCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    /// Listens again and starts the timers, as at creation.
    void Init();
    /// Hears the page's requests.
    void InitListener();
    void RemoveListener();
    using VipOfferCycle::CreateEffectUpdate;
    /// Opens the offer's page with its figures.
    void ShowUI();
    /// Fills the page's record.
    void UpdateVipTradeData();
    /// The player turned the offer down: its button goes and a new cycle starts.
    void OnGiveUpAdAward();
    /// The player took the offer: its button goes and the ad is asked for.
    void OnGetAdAward();
    /// The ad's answer: a watched ad starts the boost, and the world's pace doubles; in any case the cycle goes on.
    void WatchAdCallBack(bool isSuccess);

private:
    float BoostLeft() const override;
    void BoostEnded() override;
    /// The window opens: the offer's button shows.
    bool OpenWindow() override;
    /// The window closes, and the button goes.
    void CloseWindow() override;

    VipTradeMgr& _mgr;
};

}  // namespace fm
