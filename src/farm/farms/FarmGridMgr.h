#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "farm/farms/FarmInfo.h"
#include "farm/farms/FarmInfoSaveData.h"
#include "farm/queues/FarmQueueInfo.h"
#include "foundation/Singleton.h"
#include "state/config/Table.h"

namespace fm {

class FarmGrid;
class Node;
class PriceLevelTable;
struct CropStrengthenConfig;
struct FarmFarmerLevelConfig;
struct FarmPriceGradeConfig;
struct FarmPriceLevelConfig;
struct FarmProductSpeedLevelConfig;
struct FarmTradeLevelConfig;
struct VipCustomerConfig;
struct VipFarmerConfig;
struct WaiterLevelConfig;

/// The data side of the farms: a record for each farm and each grid, their level tables, and the saved levels. A farm's
/// id is its row in the farm table, its place in `_farmInfos`, and also its grid's id.
///
/// Each world's farm controller has it `LoadSaveData`, `InitFarmGridInfos` and `InitFarmInfos` in that order, and
/// `OnCloseGame` when the world closes, which saves and forgets the world's records. The level tables last the run.
class FarmGridMgr : public Singleton<FarmGridMgr> {
public:
    // A world's life.

    /// Reads the saved levels, or starts a new list.
    void LoadSaveData();
    void InitFarmGridInfos();
    /// Makes each farm's record from its row and its saved levels. A saved level that has no row becomes the nearest
    /// that has one, and is logged.
    void InitFarmInfos();
    /// Writes every farm's levels and bought state.
    void SaveData();
    void OnCloseGame();
    /// Every farm back to its first levels, not bought, keeping the three VIP levels. The world close saves it.
    void OnRebirth();

    // Lookups. None changes anything.

    /// Null for a negative id; null, and logged, past the last farm.
    Ref<FarmInfo> GetFarmInfoByFarmId(int farmId) const;
    /// The last farm that stands on the grid; null if none does.
    Ref<FarmInfo> GetFarmInfoByGridId(int gridId) const;
    /// By farm id, of every world.
    List<Ref<FarmInfo>> GetFarmInfos() const;
    const List<FarmGridInfo>& GetAllFarmGridInfos() const;
    /// Null, and logged, for a grid that does not exist.
    Ptr<FarmGridInfo> GetGridInfoById(int gridId);
    /// Null while the farm is not built in this scene.
    Ref<FarmGrid> GetFarmGridById(int gridId) const;
    bool IsExistFarmGrid(int gridId) const { return static_cast<bool>(GetFarmGridById(gridId)); }
    /// Farms built in this scene.
    int GetFarmTotalNum() const { return _farmGridsDic.Count(); }
    /// Whether the first farm is still for sale: a new game or a new world.
    bool isFristGame() const;
    /// The present world's farm ids.
    List<int> GetWorldFarms() const;
    /// A world's farm ids; empty for a world that has none.
    List<int> GetTargetWorldFarms(int worldLv) const;
    bool CheckIsCurWorldFarm(int farmId) const;
    /// Null while the farm has had no customer in this world, and then logged.
    Ptr<FarmQueueInfo> GetFarmQueueInfoByGridId(int gridId);

    // The farms' lines. A customer stands in at most one line of one farm; its place is its index there.

    /// The bought farms, shuffled, as many as the customer buys from.
    List<int> GetBeShoppedGridIds(int customerGUID, int buyCount) const;
    /// Puts the customer at the end of the farm's shortest line with room, and gives its place, with its line in
    /// `queueIdx`; -1 and -1 when it found none. A place that has no stand point counts as taken, so that nobody
    /// queues where it cannot stand. `maxLenght` is passed along but the farm's troops level sets the limit.
    int AddToFarmGridQueueAndGetLength(int gridId, int customerGUID, int maxLenght, int& queueIdx);
    /// The farm whose line holds the customer, with its place in `queueIdx`; -1 and -1 if none does.
    int GetGridIdFromQueueDicByGUID(int customerGUID, int& queueIdx) const;
    /// Takes the customer out of its line, and gives those still in that line, front first.
    List<int> RemoveCustomerFromQueueDic(int customerGUID);
    /// Whether the customer stands among the first `maxCount` of some line.
    bool CheckCanTradeInFarmGrid(int customerGUID, int maxCount) const;
    /// Whether a newcomer would find room: true before the farm's first customer.
    bool GetFarmQueueNotFull(int farmId) const;
    /// How many may stand in one of the farm's lines: its troops level, and no more than it has stand points.
    int GetQueueCapacity(int gridId) const;
    /// Passes a press on the farm's speed-up object to everyone in its lines.
    void AddSpeedClickDown(int farmId);
    void AddSpeedClickUp(int farmId);

    // The level tables, by farm and level. A level without a row does not exist, which is how the last is known.

    Ptr<const FarmPriceLevelConfig> GetPriceLvUpConfig(int farmId, int Lv) const;
    /// Logged when missing.
    Ptr<const FarmPriceGradeConfig> GetPriceGradeConfig(int farmId, int grade) const;
    /// Logged when missing.
    Ptr<const FarmTradeLevelConfig> GetTradeLevelConfig(int farmId, int Lv) const;
    Ptr<const WaiterLevelConfig> GetWaiterLevelConfig(int farmId, int Lv) const;
    Ptr<const FarmFarmerLevelConfig> GetFarmerLevelConfig(int farmId, int Lv) const;
    /// Logged when missing.
    Ptr<const FarmProductSpeedLevelConfig> GetProductSpeedLevelConfig(int farmId, int Lv) const;
    /// Logged when missing.
    Ptr<const VipCustomerConfig> GetVipCustomerConfig(int farmId, int Lv) const;
    Ptr<const VipFarmerConfig> GetVipFarmerConfig(int farmId, int Lv) const;
    Ptr<const CropStrengthenConfig> GetCropStrengthenConfig(int farmId, int Lv) const;
    /// The farm's trade time at level `lv`, shortened by its star workers; -1 when that level has no row.
    float GetTradeTimeByLv(const FarmInfo& info, int lv) const;
    /// The row's trade time, shortened by the farm's star workers; -1 for no row.
    static float GetTradeTimeByLv(const FarmInfo& info, Ptr<const FarmTradeLevelConfig> config);

    // Level-ups, once paid for. Each raises one level of one farm by one, and does nothing at the highest level.

    /// Tells whether the farm now has another model.
    bool DoFarmPriceLvUp(int farmId);
    void DoLvUpWaiter(int farmId);
    void DoLvUpFarmTradeTime(int farmId);
    void DoLvUpFarmer(int farmId);
    void DoLvUpProductSpeed(int farmId);
    void DoLvUpVipCustomer(int farmId);
    void DoLvUpVipFarmer(int farmId);
    void DoLvUpCropStrengthen(int farmId);

    // What stands in the scene.

    void AddToFarmGridDic(int gridId, Ref<FarmGrid> farmGrid);
    void AddToWaiterGoDic(int gridId, Ref<Node> waiterGo);
    /// The grid's own list, which the caller may empty; null, and logged, if it has none.
    Ptr<List<Ref<Node>>> GetWaiterLstByGridId(int gridId);
    /// The puff at the farm's trade point.
    void PlayEffectEnterPoint(int farmId) const;

    /// Index = farm id, the farms of every world.
    List<std::unique_ptr<FarmInfo>> _farmInfos;
    /// From a grid to the customers waiting there.
    OrderedMap<int, FarmQueueInfo> _farmGridQueueDic;

private:
    friend Singleton;
    FarmGridMgr();

    void InitAllConfigs();
    /// Tells whether it could.
    bool DeriveValues(FarmInfo& info);
    /// Moves each saved level that has no row to the nearest one that has.
    void MendLevels(FarmInfo& info) const;
    static void SetAttribute(const FarmInfo& info, AttributeType kind, int value);
    /// Raises IGame's own count of a VIP level, for a farm that it keeps one for.
    static void RaiseVipLv(int type, int farmId);

    OrderedMap<int, List<Ref<Node>>> _waiterDic;
    OrderedMap<int, Ref<FarmGrid>> _farmGridsDic;
    List<FarmGridInfo> _farmGridInfos;
    OrderedMap<int, List<int>> _worldIdFarmIdsMap;
    List<FarmInfoSaveData> _farmInfoSaveDatas;

    Ptr<const PriceLevelTable> _farmPriceLevelConfigs;
    Ptr<const Table<FarmPriceGradeConfig>> _farmPriceGradeConfigs;
    Ptr<const Table<FarmTradeLevelConfig>> _farmTradeLevelConfigs;
    Ptr<const Table<WaiterLevelConfig>> _waiterLvUpConfigs;
    Ptr<const Table<FarmFarmerLevelConfig>> _farmFarmerLevelConfigs;
    Ptr<const Table<FarmProductSpeedLevelConfig>> _farmProductSpeedLevelConfigs;
    Ptr<const Table<VipCustomerConfig>> _vipCustomerConfigs;
    Ptr<const Table<VipFarmerConfig>> _vipFarmerConfigs;
    Ptr<const Table<CropStrengthenConfig>> _cropStrengthenConfigs;
};

}  // namespace fm
