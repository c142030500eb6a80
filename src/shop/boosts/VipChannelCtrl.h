#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipChannelMgr;

/// The fast-gate boost of one world: its offer cycle, its page, the ad, and the boost's start and end. The offer's
/// window opens 20 s after the last one ended and lasts 40 s; within it a crowded gate asks for the offer's button.
class VipChannelCtrl : public VipOfferCycle {
public:
    /// Reads the stored start, listens, and watches a running boost or starts the offer cycle.
    VipChannelCtrl();
    ~VipChannelCtrl() override;

    /// On quit and before a world is reloaded: the timers stop and the start is stored.
    void OnCloseGame();
    /// Listens again and starts the timers, as at creation.
    void Init();
    /// Hears the page's requests and the crowded gate.
    void InitListener();
    void RemoveListener();
    using VipOfferCycle::CreateEffectUpdate;
    /// Opens the offer's page with its figures.
    void ShowUI();
    /// Fills the page's record.
    void UpdateVipChannelData();
    /// The player turned the offer down: its button goes and a new cycle starts.
    void OnGiveUpAdAward();
    /// The player took the offer: its button goes and the ad is asked for.
    void OnGetAdAward();
    /// The ad's answer: a watched ad starts the boost; in any case the cycle goes on.
    void WatchAdCallBack(bool isSuccess);
    /// A gate's queue is long: within the offer's window, its button shows.
    void OnChannelIsCrowd();

private:
    float BoostLeft() const override;
    void BoostEnded() override;
    /// The window opens: a crowded gate may now ask for the offer's button.
    bool OpenWindow() override;
    /// The window closes, and the button goes.
    void CloseWindow() override;

    VipChannelMgr& _mgr;
};

}  // namespace fm
