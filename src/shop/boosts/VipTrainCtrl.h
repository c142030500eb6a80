#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipTrainMgr;

/// The train offer of one world: every 50 s without a VIP train in the world its offer shows for 40 s, and an ad
/// (none for the first train of all) calls a train full of customers.
class VipTrainCtrl : public VipOfferCycle {
public:
    static constexpr const char* kFirstTrainFreeKey = "Game_FirstTrainFree";

    VipTrainCtrl();
    ~VipTrainCtrl() override;

    /// On quit and before a world is reloaded: the timers stop.
    void OnCloseGame();
    /// Listens, and starts the offer cycle a second from now.
    void Init();
    void InitListener();
    void RemoveListener();
    void ShowUI();
    void UpdateVipTrainData();
    void OnGiveUpAdAward();
    void OnGetAdAward(int customerCount);
    void WatchAdCallBack(bool isSuccess);

private:
    /// The window opens, unless a VIP train is in the world: the offer's button shows.
    bool OpenWindow() override;
    void CloseWindow() override;

    VipTrainMgr& _mgr;
    /// The customers of the last accepted offer.
    int _customerCount = 0;
};

}  // namespace fm
