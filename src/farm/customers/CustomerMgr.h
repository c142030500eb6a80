#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "farm/customers/CustomerInfo.h"
#include "foundation/Singleton.h"

namespace fm {

class Customer;

/// Knows every customer on the map: what brought it, where it waits and which farms it still means to visit.
class CustomerMgr : public Singleton<CustomerMgr> {
public:
    using Customers = List<Ref<Customer>>;

    OrderedMap<int, Ref<Customer>> _customerDicByGUID;
    /// By gate channel: those sent to it who have neither checked in nor given up.
    OrderedMap<int, Customers> _onWay;
    /// By farm: those who wait for produce, in the order of their arrival.
    OrderedMap<int, Customers> customerWatting;

    /// Forgets the world's customers; the kinds and the buy counts stay for the next world.
    void OnCloseGame();

    // Kinds.

    /// So many kinds, drawn at random.
    List<CustomerInfo> GetCustomerInfo(int count) const;
    /// From how many farms a customer buys when so many are built; 0 if the table does not say.
    int GetBuyCount(int farmNum) const;

    // Who is here.

    /// Null once the customer has left.
    Ref<Customer> GetCustomerByGUID(int id) const;
    /// How many parking places have brought customers in this world, and underground vehicles that still have some.
    int GetCurSceneCustomerCount() const { return _customerDic.Count(); }
    /// Registers a customer under the vehicle that brought it, and by its id; a null one is logged.
    void AddToCustomerDic(int spaceId, Ref<Customer> customer);
    /// -1 for a stranger.
    int GetSpaceIdByCustomer(Ref<Customer> customer) const;
    /// Takes it out of every register, and tells whether others who came in the same vehicle are still out.
    bool RemoveCustomer(Ref<Customer> customer);
    /// Has every customer take up its walking speed again, once a boost or a card has changed it.
    void UpdateSpeed();
    /// Where the train's riders appear.
    Vec3 GetVipCarCustomerSpawnPoint();

    // The gate.

    /// How many are on their way to the channel.
    int NumOnWay(int channel) const;
    /// Counts a customer on its way to the channel, once.
    void AddOnWay(int channel, Ref<Customer> customer);
    /// Stops counting it: it has checked in, or given up.
    void RemoveOnWay(int channel, Ref<Customer> customer);
    /// It stands before a full channel, and gives up after a second or so.
    void AddToGateWaitingCustomerDic(Ref<Customer> customer);
    /// It has gone on, or given up, so it no longer waits before the gate.
    void RemoveCustomerFromWaitingLst(Ref<Customer> customer);

    // The farms.

    /// Does not list a customer twice, nor one whose produce is already on its way.
    void AddWaitting(int farmId, Ref<Customer> customer);
    /// Takes the customer who has waited longest, to be served; null if nobody waits.
    Ref<Customer> RemoveWaitting(int farmId);
    /// Takes it off its farm's waiting list, if it is on it.
    void StopWaiting(Customer& customer);
    /// Whether anyone waits for the farm's produce, so that its workers have work.
    bool CheckFarmerWorking(int farmId) const;

    /// The farms still to visit, the present one first; null if there are none.
    Ptr<const List<int>> GetTradeGridIdsByGUID(int id) const;
    /// The farms the customer is to visit, in order.
    void SetTradeGridIds(int id, List<int> gridIds);
    /// Strikes off the first of them.
    void RemoveTargetGridIdAtFrist(int id);
    /// Strikes off all of them.
    void RemoveTargetGridId(int id);

private:
    friend Singleton;
    CustomerMgr() { Init(); }

    void Init();
    /// Forgets every customer of the world, and where each is going.
    void ForgetCustomers();
    void CheckWaitingCustomerIsOverTime();

    /// By the space id of the vehicle that brought them.
    OrderedMap<int, Customers> _customerDic;
    /// By customer id: since when it has waited.
    OrderedMap<int, DateTime> _gateWaitingCustomerDic;
    /// The give-up check's scratch list: the ids of those that have waited too long.
    List<int> _removeCustomerTempLst;
    OrderedMap<int, List<int>> _customerTradeGridIdDic;
    List<CustomerInfo> _customerInfos;
    /// The buy count, by the number of built farms.
    OrderedMap<int, int> _customerBuyCountConfigs;
    Vec3 _vipCarCustomerSpawnPoint;
    Subscription disposable;
};

}  // namespace fm
