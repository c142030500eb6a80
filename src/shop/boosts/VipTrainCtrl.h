#pragma once

#include "shop/boosts/VipOfferCycle.h"

namespace fm {

class VipTrainMgr;

/// The train offer of one world: every 50 s without a VIP train in the world its offer shows for 40 s, and an ad
/// (none for the first train of all) calls a train full of customers.
class VipTrainCtrl : public VipOfferCycle {
public:
    static constexpr const char* kFirstTrainFreeKey = "Game_FirstTrainFree";

    /// Listens, and starts the offer cycle a second from now.
    VipTrainCtrl();
    ~VipTrainCtrl() override;

    /// On quit and before a world is reloaded: the timers stop.
    void OnCloseGame();
    /// Listens, and starts the offer cycle a second from now.
    void Init();
    /// Hears the page's requests.
    void InitListener();
    void RemoveListener();
    /// Opens the offer's page with the customers it promises.
    void ShowUI();
    /// Draws the page's customers.
    void UpdateVipTrainData();
    /// The player turned the offer down: its button goes and a new cycle starts.
    void OnGiveUpAdAward();
    /// The player took the offer of `customerCount` customers: the first train of all comes at once, with the camera
    /// riding along; later ones ask for an ad.
    void OnGetAdAward(int customerCount);
    /// The ad's answer: a watched ad calls the train.
    void WatchAdCallBack(bool isSuccess);

private:
    /// The window opens, unless a VIP train is in the world: the offer's button shows.
    bool OpenWindow() override;
    /// The window closes, and the button goes.
    void CloseWindow() override;

    VipTrainMgr& _mgr;
    /// The customers of the last accepted offer.
    int _customerCount = 0;
};

}  // namespace fm
