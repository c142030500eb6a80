#pragma once

#include "foundation/Singleton.h"

namespace fm {

class GateMgr;

/// Runs the gate: starts and ends each check-in, takes the entry fee, and applies what is bought on the gate's page.
class GateCtrl : public Singleton<GateCtrl> {
public:
    /// Before the customers' controller, so that a customer has left its queue by the time it walks on.
    void Init();
    void OnCloseGame();

private:
    friend Singleton;
    GateCtrl();

    void InitListener();
    void RemoveListener();
    void AddClickBoxListener();
    void OnGateTapped();

    void OnCustomerArriveChannel(int customerGUID);
    void OnCheckInFinish(int customerGUID);
    void OnBuyChannelSuccess(int channelId);
    void OnChannelLvUpSuccess(int channelId);
    void OnOpenVipChannel();
    void OnVipChannelClose();

    GateMgr& _mgr;
};

}  // namespace fm
