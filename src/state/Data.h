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
    /// The ids of the farms that lie in space.
    static constexpr int kFirstSpaceFarm = 8, kLastSpaceFarm = 10;

    // The farms of this world. A farm's id is also its grid's.

    /// Those that have been bought, by id.
    static inline OrderedMap<int, Ref<FarmInfo>> openList;

    /// Counts in the bonus of a manager who works there.
    static void AddOpen(Ref<FarmInfo> info);
    /// Forgets the open farms, for a new world.
    static void ClearOpen();
    /// The record of a farm, bought or not; null for a farm that does not exist.
    static Ref<FarmInfo> GetFarmInfo(int farmId);
    /// The newest open farm, or null.
    static Ref<FarmInfo> GetLastFarmInfo();
    /// A text id, or empty.
    static std::string GetFarmName(int farmId);
    /// The farm's name in analytics events.
    static std::string GetFarmEventName(int farmId);
    /// How many farms the world has.
    static int GetFarmMaxNum();
    /// How many speed levels each farm has.
    static int GetFarmSpeedMax();
    /// Whether the farm lies in space.
    static bool isSpaceFarmGrid(int farmId) { return farmId >= kFirstSpaceFarm && farmId <= kLastSpaceFarm; }
    /// Null for a farm that is not in space.
    static Ref<Node> GetSpaceLeave(int farmId);
    /// How full the farms' lines are.
    static float GetWaitProgress();

    // Prices. No discount takes one below a hundredth.

    /// What is left of a price after a discount, which is a fraction.
    static float PriceFactor(float discount);
    /// 1 for a world that does not exist.
    static double GetWorldPrice(int worldId);
    /// The price of the world after the current one.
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
    /// Whether the coins cover an open farm's next `lvUp` price levels.
    static bool CanFarmUpgradeThe(int farmId, int lvUp);
    /// Always false.
    static bool CanBuyAd() { return false; }
    /// The store's text, else the goods table's, else empty.
    static std::string GetIAPPrice(std::string_view productId);
    /// The same, for a row of the gem goods.
    static std::string GetIAPPrice(int id);

    // Income.

    /// Of the whole world, a minute.
    static inline double saleMin = 0;

    /// Seconds from sowing to harvest.
    static float GetFarmProductTime(int farmId);
    /// Seconds that one sale takes, after the bonuses.
    static float GetFarmTradeTime(int farmId);
    /// The coins of one sale. `isVip` is 2 for a lucky sale, else 1.
    static double GetFarmTrade(int farmId, int isVip);
    /// Rolls whether a sale is lucky, at the chance that the farm's manager gives.
    static bool RollLuckySale(int farmId);
    /// Of one open farm, a minute; 0 for a farm that is not open or whose tables lack its level.
    static double GetSaleMinFarm(int farmId);
    /// Call it after anything that changes income.
    static void UpdateSaleMin();
    /// Has the top bar show the income again.
    static void UpdateSaleMinUI();
    /// Has the main screen show the sale speed again.
    static void UpdateFarmInfo();
    /// Tells every plot its production time and output.
    static void UpdateCrop();
    /// The same, for one farm's plots.
    static void UpdateCropSpeedSingle(int farmId);

    // Bonuses, by their card's row in `Upgrade`. A percentage comes as a fraction.

    /// Call it after a change of cards, working managers or decorations.
    static void UpdateUpgradeAdd();
    /// Of the card, the working managers and the decorations together.
    static float GetOtherUpgradeAdd(int index);
    /// Of the card alone.
    static float GetFarmUpOtherData(int index);
    /// Of the card that speeds up that farm.
    static float GetFarmSpeedUpgradeAdd(int farmId);
    /// Of the card that raises that farm's sales.
    static float GetFarmTradeUpgradeAdd(int farmId);
    /// Of a farm's own manager.
    static float GetManagerAdd(int farmId, int attrIndex);
    /// The chance of a lucky sale that a farm's manager gives.
    static float GetManagerVipRandom(int farmId);
    /// The growing speed that a farm's manager adds.
    static float GetManagerProductSpeed(int farmId);
    /// The sale bonus that a farm's manager adds.
    static float GetManagerTrade(int farmId);

    // The rest of the world.

    /// Some decoration can be built now.
    static inline bool canBuildCommon = false;

    /// Works out `canBuildCommon` again.
    static void UpdateCommonEnough();
    /// The record of the current world; null, and logged, if there is none.
    static Ptr<const RebirthConfig> CurWorldConfig();
    /// Whether managers are open to the player: from a price level of the first farm, or in their tutorial.
    static bool IsOpenManager();
    /// A stored count of this world's channels, from 1.
    static int GetChannelNum();
    /// One more channel, stored.
    static void SetChannelNum();
    /// Back to the first channel, stored.
    static void SetChannelReset();
    /// The open ones.
    static int GetChannelCount();
    /// Whether every channel but the first is at its highest level.
    static bool DoorMax();
    /// The car park's level; 0 without one.
    static int GetParkLevel();
    /// Whether the car park is at its highest level and rate.
    static bool ParkMax();
    /// The cars that the car park's lower deck holds; 0 below its level.
    static int GetParkUnderCarNum();
    /// The bicycles that the car park's lower deck holds; 0 below its level.
    static int GetParkUnderBicycleNum();
    /// The template of the VIP train; one world has a look of its own.
    static std::string GetTrainPath();
    /// The node name of the VIP train.
    static std::string GetTrainName();
    /// The template of the vending machine, by world.
    static std::string GetVendingPath();

    /// Does nothing.
    static void UpdateLine(int /*farmId*/) {}
    /// Does nothing.
    static void AddSpeed(int /*farmId*/) {}
    /// Does nothing.
    static void CameraToFarm(int /*farmId*/) {}

private:
    static inline List<float> addOthers;
};

}  // namespace fm
