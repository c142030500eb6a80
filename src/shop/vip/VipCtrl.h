#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

namespace fm {

class VipMgr;

/// Runs the VIP visitor's visit: the ship comes in (or, in a spaceport world, the rocket lands), the visitor walks to
/// the trade point and waits, and after a take, a decline or a time-out walks back and leaves. When a visit starts is
/// the main screen's to decide; nothing of a visit is saved.
class VipCtrl : public Singleton<VipCtrl> {
public:
    /// At each world's start.
    void Init();
    /// Before the world goes.
    void OnCloseGame();

    /// Starts a visit. With `isGuide` the next visitor walks three times as fast.
    void OnCreateShip(bool isGuide);
    /// Sends the visitor back to its ship; it can no longer be tapped.
    void DoVipNpcGoBackShip();
    /// The visitor steps off the ship, or out of the rocket, and walks to the trade point.
    void OnCreateVipNpc();
    /// The answer of the reward's ad.
    void WatchAdCallBack(bool isSuccess);

    /// Where the reward's flight starts; zero while none waits.
    Vec3 _flyEffectTargetPos{};
    bool isGuideVip = false;

private:
    friend Singleton;
    VipCtrl() = default;

    static constexpr float kGuideSpeedFactor = 3;

    void AddListeners();
    void RemoveListeners();
    void OnShipArrive();
    void OnVipNpcArrive();
    void OnVipNpcExit();
    void OnVipNpcClick();
    void OnGiveUpAdAward();
    void OnGetAdAward(Vec3 flyTarget);

    VipMgr* _mgr = nullptr;
};

}  // namespace fm
