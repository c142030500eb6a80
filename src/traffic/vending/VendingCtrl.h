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
    /// Finds the machines' places, puts up one for each bought farm, and starts the stocking.
    void Init();
    /// The stocking timer runs on, so its rhythm is kept from world to world.
    void OnCloseGame();

    /// A new farm has opened: a machine goes up at the first free place.
    void DoCreateNewVending();
    /// Makes a machine of that model at a place; null, and logged, without its template.
    Ref<Vending> CreateVending(Ptr<VendingInfo> info, std::string_view modelName, int index);
    /// Waits the cycle's next interval, then stocks one machine and waits again.
    void StartVendingProduct();
    void OnVendingProduct();
    /// Pays what a machine holds, with the card's and the gate manager's bonus, and empties it.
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
