#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Delegate.h"
#include "engine/reactive/Subscription.h"
#include "foundation/Singleton.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class FarmGrid;
class FarmGridMgr;
class Node;
struct FarmGridInfo;
struct FarmInfo;

/// Puts the bought farms into the world scene and keeps them in step with their levels: each farm object with its
/// receptionists and click box, rebuilt when a price grade brings another model. It also pays each sale, and answers a
/// customer who reaches its place in a farm's line.
///
/// The third world controller to start, after the crops and the workers, so that a sale is paid, and its line has
/// moved up, before the customer controller sends the buyer on.
class FarmCtrl : public Singleton<FarmCtrl> {
public:
    /// Loads the farms' records, listens for their level-ups and builds the bought farms of the world.
    void Init();
    /// Saves and forgets the world's farms, and stops listening.
    void OnCloseGame();

    /// Builds, or builds anew, the grid's farm object. Nothing for a grid without a farm.
    void CreateFarm(Ptr<FarmGridInfo> gridInfo);
    /// The farm object, then its plots, workers and receptionists.
    void OnCreateFarm(int gridId);
    /// One receptionist a place, as many as `count`.
    void SpawnWaiters(const FarmInfo& info, int count);
    /// Null for a kind of farm that has no receptionist, or a missing template.
    Ref<Node> CreateWaiter(Ref<Node> place, CropType type);

    /// A tap on the farm opens its window, unless something in front takes the tap.
    void AddFarmClickBoxListener(int farmId, Ref<FarmGrid> farmGrid);
    /// A tap on the office opens the management page.
    void AddFarmManagementClickBoxListener();

    /// Pays the sale of a customer whose produce has landed, and moves its line up.
    void OnTradeComplete(int customerGUID, int farmId);
    /// A customer has reached its place in a line: at the counter it starts trading; everyone waits for produce.
    void OnCustomerArriveFarmGrid(int customerGUID);

    /// Do nothing; start-up calls the second once the world has loaded.
    void UpdateFarmStar(int /*farmId*/) {}
    void UpdateFarmStarAll() {}

private:
    friend Singleton;
    FarmCtrl() = default;

    /// In the order that the handlers are to run.
    void InitListener();
    void InitFarm();
    void BuildFarm(int gridId, bool waitersFirst);
    void RemoveListener();

    void DoLvUpFarmPrice(int farmId);
    void DoLvUpWaiter(int farmId);
    void DoLvUpTradeTime(int farmId);
    void DoLvUpFarmFarmer(int farmId);
    void DoLvUpFarmProductSpeed(int farmId);
    void DoLvUpVipCustomer(int farmId);
    void DoLvUpVipFarmer(int farmId);
    void DoLvUpVipCropStrengthen(int farmId);
    void OnBuyFarmSuccess(int gridId);
    void OnVipTradeStart();
    void OnVipTradeEnd();
    void ShowVipTradeEffects(bool isShow);

    void OnFarmClicked(int farmId, Ref<FarmGrid> farmGrid);
    void OnManagementClicked();
    void LookAtPlaceAhead(int customerGUID, int gridId, int place);

    Ptr<FarmGridMgr> _mgr;
    /// Taps on the office, which last as long as the world's node does.
    Subscription managementClick_;
};

}  // namespace fm
