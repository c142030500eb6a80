#pragma once

#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "foundation/Singleton.h"

namespace fm {

class Vending;
class VendingMgr;
struct VendingInfo;

/// Puts up a vending machine for each farm, stocks one at a time, and pays out what the player collects.
class VendingCtrl : public Singleton<VendingCtrl> {
public:
    void Init();
    /// The stocking timer runs on, so its rhythm is kept from world to world.
    void OnCloseGame();

    void DoCreateNewVending();
    Ref<Vending> CreateVending(Ptr<VendingInfo> info, std::string_view modelName, int index);
    void StartVendingProduct();
    void OnVendingProduct();
    void OnGetVendingCoin(int vendingId);

private:
    friend Singleton;
    VendingCtrl();

    void InitListener();
    void InitVending();
    /// Tells whether a machine now stands there.
    bool OpenVending(int id);

    VendingMgr& _mgr;
    Subscription disposable;
};

}  // namespace fm
