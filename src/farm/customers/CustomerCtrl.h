#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "farm/customers/CustomerInfo.h"
#include "foundation/Singleton.h"

namespace fm {

class Car;
class Customer;
class CustomerMgr;
class Node;

/// Leads each customer on its round: out of its vehicle, through the gate, along the farms' lines, perhaps to a drink
/// or onto a balance car, and back. It answers every arrival that a `Customer` announces with the next walk.
class CustomerCtrl : public Singleton<CustomerCtrl> {
public:
    /// How many customers the last save allows to come back.
    static inline int saveNumber = 0;

    /// The last id given. Ids start at 1 and are never used twice in a run.
    int customerSceneId = 0;

    /// After the farms and the gate have started. Brings the saved customers back.
    void Init();
    void OnCloseGame();

    /// The passengers of a vehicle that has stopped. With no kinds given, `loadCount` are drawn.
    void DoSpawnCustomer(int spaceId, int loadCount, const List<CustomerInfo>& infoLst, bool isUnder);
    /// The train's riders, one after another. With no kinds given, `loadCount` are drawn.
    void DoSpawnVipCarCustomer(int loadCount, const List<CustomerInfo>& infoLst);
    /// A customer in no register yet; null if its kind has no template.
    Ref<Customer> CreateCustomer(const CustomerInfo& info, Vec3 position, bool isUnder);
    /// Cancels the riders who have not left the train yet.
    void ClearDisposable();

    /// Stores some of those who stand in the farms' lines, for the next start.
    void SaveCustomer();
    /// Forgets the stored customers.
    void CustomerClear();

private:
    friend Singleton;
    CustomerCtrl();

    // Arriving.
    void DoSpawnBikeCustomer(Ref<Car> car, const List<CustomerInfo>& infos);
    void SpawnRider(const CustomerInfo& info, Vec3 platform);
    List<CustomerInfo> KindsOrDrawn(const List<CustomerInfo>& kinds, int count) const;
    void LoadCustomer();

    // The gate.
    void SendToGate(Customer& customer);
    void OnArrivePatrol(int id);
    void DoCheckIn(int id, float seconds);
    void DoRefreshChannel(int channel, const List<int>& ids);
    void OnCheckInFinish(int id);

    // The farms.
    void OnArriveFarmCheckPoint(int id);
    /// Tells whether there was room.
    bool JoinLine(Customer& customer, int gridId, int maxLength);
    void TurnAwayFromFarm(Customer& customer);
    void DoRefreshFarmGridQueue(int gridId, int queueIdx, const List<int>& ids);
    void OnTradeStart(int /*id*/, float /*seconds*/) {}
    void OnTradeComplete(int id, int farmId);
    void LeaveIsland(Customer& customer, int farmId);
    /// Tells whether it goes.
    bool MaybeSendToDrink(Customer& customer);
    void OnDrinkingComplete(int id);
    /// To its next farm, or after its last one to the `station` or else to the exit.
    void SendOnward(Customer& customer, Ref<Node> station = {});

    // Going home.
    void OnArriveBalanceStation(int id);
    void OnArriveBalanceGetOffPoint(int id);
    void SendToExit(Customer& customer, bool showCart);
    void OnArriveExit(int id, bool showCart);
    void OnWaitOverTime(int id);
    std::optional<Vec3> FindWayHome(Customer& customer) const;
    void OnBackToCar(int id);

    /// Logs a miss.
    Ref<Customer> Expect(int id) const;

    Ptr<CustomerMgr> _mgr;
    List<Subscription> disposable;
    List<Subscription> listeners_;
};

}  // namespace fm
