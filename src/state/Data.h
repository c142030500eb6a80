#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace fm {

class Node;
struct FarmInfo;
struct RebirthConfig;

/// The economy: every price, time and income that the game charges or shows is worked out here.
class Data {
public:
    // The farms of this world. A farm's id is also its grid's.

    /// Those that have been bought, by id.
    static inline OrderedMap<int, Ref<FarmInfo>> openList;

    /// Counts in the bonus of a manager who works there.
    static void AddOpen(Ref<FarmInfo> info);
    static void ClearOpen();
    static Ref<FarmInfo> GetFarmInfo(int farmId);
    /// The newest open farm, or null.
    static Ref<FarmInfo> GetLastFarmInfo();
    /// A text id, or empty.
    static std::string GetFarmName(int farmId);
    static std::string GetFarmEventName(int farmId);
    static int GetFarmMaxNum();
    static int GetFarmSpeedMax();
    static bool isSpaceFarmGrid(int farmId) { return farmId >= 8 && farmId <= 10; }
    /// Null for a farm that is not in space.
    static Ref<Node> GetSpaceLeave(int farmId);
    /// How full the farms' lines are.
    static float GetWaitProgress();

    // Prices. No discount takes one below a hundredth.

    /// What is left of a price after a discount, which is a fraction.
    static float PriceFactor(float discount);
    /// 1 for a world that does not exist.
    static double GetWorldPrice(int worldId);
    static double NextWorldPrice();
    /// False in the last world.
    static bool NextWorldEnough();
    /// -1 for a farm that does not exist.
    static double GetFarmPrice(int farmId);
    /// Whether the next farm can be bought now.
    static bool CanUpgradeNextFarm();
    /// Of the next price level; 0 at the highest.
    static double GetFarmUpgradePrice(int farmId);
    /// Whether the coins cover the newest farm's next ten price levels.
    static bool CanFarmUpgrade10();
    static bool CanFarmUpgradeThe(int farmId, int lvUp);
    static bool CanBuyAd() { return false; }
    /// The store's text, else the goods table's, else empty.
    static std::string GetIAPPrice(std::string_view productId);
    static std::string GetIAPPrice(int id);

    // Income.

    /// Of the whole world, a minute.
    static inline double saleMin = 0;

    /// Seconds from sowing to harvest.
    static float GetFarmProductTime(int farmId);
    static float GetFarmTradeTime(int farmId);
    /// The coins of one sale. `isVip` is 2 for a lucky sale, else 1.
    static double GetFarmTrade(int farmId, int isVip);
    /// Rolls whether a sale is lucky, at the chance that the farm's manager gives.
    static bool RollLuckySale(int farmId);
    static double GetSaleMinFarm(int farmId);
    /// Call it after anything that changes income.
    static void UpdateSaleMin();
    static void UpdateSaleMinUI();
    static void UpdateFarmInfo();
    /// Tells every plot its production time and output.
    static void UpdateCrop();
    static void UpdateCropSpeedSingle(int farmId);

    // Bonuses, by their card's row in `Upgrade`. A percentage comes as a fraction.

    /// Call it after a change of cards, working managers or decorations.
    static void UpdateUpgradeAdd();
    /// Of the card, the working managers and the decorations together.
    static float GetOtherUpgradeAdd(int index);
    /// Of the card alone.
    static float GetFarmUpOtherData(int index);
    static float GetFarmSpeedUpgradeAdd(int farmId);
    static float GetFarmTradeUpgradeAdd(int farmId);
    /// Of a farm's own manager.
    static float GetManagerAdd(int farmId, int attrIndex);
    static float GetManagerVipRandom(int farmId);
    static float GetManagerProductSpeed(int farmId);
    static float GetManagerTrade(int farmId);

    // The rest of the world.

    /// Some decoration can be built now.
    static inline bool canBuildCommon = false;

    static void UpdateCommonEnough();
    static Ptr<const RebirthConfig> CurWorldConfig();
    static bool IsOpenManager();
    /// A stored count of this world's channels, from 1.
    static int GetChannelNum();
    static void SetChannelNum();
    static void SetChannelReset();
    /// The open ones.
    static int GetChannelCount();
    /// Whether every channel but the first is at its highest level.
    static bool DoorMax();
    static int GetParkLevel();
    static bool ParkMax();
    static int GetParkUnderCarNum();
    static int GetParkUnderBicycleNum();
    static std::string GetTrainPath();
    static std::string GetTrainName();
    static std::string GetVendingPath();

    static void UpdateLine(int /*farmId*/) {}
    static void AddSpeed(int /*farmId*/) {}
    static void CameraToFarm(int /*farmId*/) {}

private:
    static inline List<float> addOthers;
};

}  // namespace fm
