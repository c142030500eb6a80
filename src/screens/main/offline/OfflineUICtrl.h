#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"
#include "screens/main/offline/OfflineConst.h"

namespace fm {

class OfflineMgr;

/// The earnings page of one world: it offers the earnings of an absence, charges for the claims and pays them.
class OfflineUICtrl : public Object {
public:
    /// How long after the check the page opens.
    static constexpr float kShowDelay = 0.1f;

    OfflineUICtrl();
    ~OfflineUICtrl() override;

    /// Offers the earnings of the absence, at most once between two saves.
    void FristShowOfflinePanel();
    /// Stops listening and renews the stamp.
    void OnCloseGame();

    /// Works the earnings out from this world's farms.
    void UpdateOfflineUIData();
    void ShowUI();
    /// A claim of the page: the ad is asked for, the gems are charged, the plain earnings are paid.
    void OnGetOfflineAward(GetAwardType type, Vec3 pos);
    void OnGetOfflineAwardSuccess(GetAwardType type);
    void WatchAdCallBack(bool completed);
    void OnBuyOfflineAgentSuccess();

private:
    void AddListeners();
    void RemoveListeners();

    OfflineMgr& mgr;
    Subscription disposable;
    /// Where the coins of the last claim start.
    Vec3 flyTargetPos{0};
};

}  // namespace fm
