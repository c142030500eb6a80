#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "traffic/vending/VendingInfo.h"

namespace fm {

class Node;
class Vending;
struct VendingConfig;
template <class Row>
class Table;

/// The vending machines: their stock, the rhythm in which they are stocked, and what they pay.
class VendingMgr : public Singleton<VendingMgr> {
public:
    // The start of a world.
    void InitVendingSpawnPoints();
    /// An empty record for each place that the table allows, none of them bought.
    void InitVendingInfo();
    /// Forgets the machines of the last world; the world makes its own.
    void InitVendingLst();
    /// Stores the pay-out counts, and takes the world's machines away.
    void OnCloseGame();

    /// The one row of the vending table; null, and logged, without it.
    Ptr<const VendingConfig> GetVendingConfig() const;
    /// A place's record: its stock. Null, and logged, past the last.
    Ptr<VendingInfo> GetVendingInfoById(int id);
    /// The machine at a place; null between worlds and where none stands.
    Ref<Vending> GetVendingById(int id) const;
    /// Where the machine of a place stands; null, and logged, past the table's count.
    Ref<Node> GetVendingSpawnPointById(int id) const;
    /// The first place without a machine, or -1.
    int GetCreateVendingId() const;
    /// Registers a machine made in the scene; one already known is logged and left.
    void AddToVendingLst(Ref<Vending> vending);
    /// The spawn point of a random machine that has stock, or null. Drinking uses none up.
    Ref<Node> GetDrinkVending() const;

    // Stocking.
    /// A random empty machine, or else the last that is not full, or else null.
    Ptr<VendingInfo> GetCanStoreVending();
    /// Moves the cycle on, and gives the seconds until the next stocking. Those of a cycle add up to `totalTime`.
    float GetVendingProductIntervalTime();

    // Collecting.
    /// What the machine pays, before any bonus. Asking counts as one of the first, fixed pay-outs while they last.
    double GetVendingCoinById(int id);
    /// Empties a machine once it has paid.
    void ResetVendingInfo(int id);
    /// Collects from every machine, for a subscriber.
    void FullVending();

    /// True until the player's first collection.
    bool GetIsFirstReceived() const { return isFirstReceived; }
    /// Whether the fixed pay-outs of the first collections are not used up yet.
    bool GetIsFirstFourReceived() const { return receiveCount < kFixedPayOuts; }
    /// These store what they change at once.
    void SetIsFirstReceived(bool value);
    void AddReceiveCount(int count);

private:
    static constexpr int kFixedPayOuts = 5;
    static constexpr float kNoIntervalYet = -1;

    friend Singleton;
    VendingMgr();
    void InitVendingConfigs();

    List<Ref<Vending>> _vendingLst;
    List<VendingInfo> _vendingInfoLst;
    Ptr<const Table<VendingConfig>> _vendingConfigs;
    List<Ref<Node>> _vendingSpawnPoints;
    bool isFirstReceived = true;
    int receiveCount = 0;

    // The stocking cycle, which carries over from one world to the next.
    float _intervalTime = kNoIntervalYet;
    float _curRoundTotelTime = 0;
    float _usedTime = 0;
    int _curCount = 0;

    bool hasWorld_ = false;
};

}  // namespace fm
