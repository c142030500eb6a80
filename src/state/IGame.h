#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class UIMainMenuPanel;

/// The player's progress outside the farms themselves: the day, purchases, cards, managers, levels and decorations.
/// It is read from the preferences once a run, when the boot scene creates this object, and a new day begins only then.
/// Read the fields freely; change them through the methods, which store what they change.
class IGame : public SceneSingleton<IGame> {
public:
    static constexpr int kFarmSlots = 11;
    static constexpr int kStarSlots = 3;
    /// The values of `states`.
    static constexpr int kRewardWaiting = 0, kRewardReady = 1, kRewardCollected = 2;

    static void Describe(Schema& schema);

    // The run and the world.

    static inline int worldIdCur = 1;
    /// The number of runs so far.
    static inline int AwakeNumber = 0;
    static inline int farmCount = kFarmSlots;
    /// The start of this run has been reported.
    static inline bool logEvent = false;
    static inline bool showBuildAnim = false;

    /// Makes a world the current one, and stores it.
    static void SetWorldLevelCur(int worldLevel);
    /// The world that the save is in. It is kept in two stores; a damaged one gives way to the other, and `report`
    /// logs what was wrong.
    static int StoredWorld(bool report = false);
    /// The main screen's periodic save.
    void SaveTick();

    // The main screen and the arrow over the world.

    static inline Ref<UIMainMenuPanel> uiMain;
    Ref<Node> arrowObj;

    /// Null while there is no main screen.
    static Ref<UIMainMenuPanel> GetUIMain();
    /// The parent of bubbles; null while there is no main screen.
    static Ref<Node> GetRootBubble();
    /// Whether any window or popup is shown.
    static bool ViewIsOpen();
    /// Shows the arrow over one of the world's arrow places; nothing happens for a place it does not have.
    void ShowArrow(int index);
    /// Shows the arrow over a farm, and with `move` turns the camera to the farm's building.
    void ShowArrowFarm(int farmId, bool move);
    /// Hides the arrow.
    void HiddenArrow();
    /// Turns the camera to a farm.
    void ShowCameraFarm(int farmId);
    /// Asks for a rating, at most once a day and three times in all.
    void ShowGoodGame();
    /// One worker of each farm shows a bubble.
    void ShakeSmile();
    /// Does nothing.
    void ShakeFace() {}
    /// Does nothing.
    void UpdateFace() {}

    // The day.

    /// This run began a new day.
    static inline bool isSpacing = false;
    static inline int daysLogin = 0;
    /// Seconds played today.
    static inline float gameTime = 0;
    /// One for each time reward.
    static inline List<int> states{0, 0, 0, 0, 0};
    /// The time reward that is being delivered, or -1.
    static inline int movingId = -1;
    static inline float movingTime = 20;
    static inline float movingTimeCount = 0;
    /// Login rewards taken so far.
    static inline int loginEveryDays = 0;
    static inline bool hasGetToday = false;
    /// Boxes shown today, by type.
    static inline Array<int, 3> boxNumber{};
    bool hiddenLoginBtn = false;

    /// Sets and stores the state of one time reward.
    static void SetState(int index, int state);
    /// Starts the time rewards over, with the first one due.
    static void SetStateNormal();
    /// Whether a time reward is ready to collect.
    static bool CanGet();
    /// The same as `CanGet`.
    static bool CanGetComplete() { return CanGet(); }
    /// Seconds until the next time reward, or 0 if none is waiting.
    static float GetNearTime();
    /// Whether every time reward of the day has been collected.
    static bool isOver();
    /// Starts delivering a time reward; `movingId` goes back to -1 after `movingTime`.
    static void SetMovingId(int id);
    /// Today's login reward has been taken.
    static void SetLoginEvery();
    /// Has the main screen show the login button as the day stands.
    static void UpdateLoginEvery();
    /// Counts and stores one more box of that type shown today.
    static void SetBoxNumber(int type);

    // Stocks, by farm.

    static inline Array<int, kFarmSlots> stock{};
    static inline int stockMax = 200;

    /// Adds only to a stock that is below `stockMax`. Saving stores every farm's.
    static void AddStock(int farmId, int number, bool save);
    /// Every farm's stock back to where a new game starts, stored.
    static void ResetStock();
    /// Whether an open farm is short of stock.
    bool StockNotEnough() const;

    // Purchases.

    static constexpr const char* noAdsPrice = "$9.99";
    static constexpr const char* noAdsId_ios = "farm.removeads";
    static constexpr const char* noAdsId_android = "removeads";
    static constexpr const char* subscribePrice = "$4.99";
    static constexpr const char* subscribeId = "farm.subscription";
    static constexpr const char* growPrice = "$9.99";
    static constexpr const char* grow_id = "growthfarm";
    static constexpr const char* id_nvshen = "GoddessGift";

    static inline bool noAds = false;
    /// While true, the main screen offers no-ads to those who lack it.
    static inline bool noAdsBtnHidden = false;
    static inline bool isRecommend = false;
    /// The seasonal pack is owned.
    static inline bool activeChristmas = false;
    /// The seasonal pack is on offer.
    static inline bool christmasActivitying = false;
    /// False until `UpdateSubscribeShow` has read it.
    static inline bool subscribe = false;
    static inline bool canGetRewardSubscribe = false;
    /// The subscription has been offered in this run.
    static inline bool tipOnce = false;
    /// Whoever reports a purchase clears this; it comes back after two seconds.
    static inline bool canEventPurchase = false;
    static inline float eventCount = 0;

    /// Removes the ads, stores it, and updates the pages that offer it.
    static void SetNoAds();
    /// Stops the main screen offering no-ads, for good.
    static void SetNoAdsBtnHidden();
    /// The recommended offer is bought; it removes the ads too.
    static void SetRecommend();
    /// The growth pack is bought.
    static void SetGrowBag();
    /// The same as `SetGrowBag`.
    static void Recommend2() { SetGrowBag(); }
    /// Does nothing.
    static void Recommend3() {}
    /// The seasonal pack is bought; while the season is on, its visitor comes and the offer's entrance goes.
    static void SetChristgift();
    /// The subscription is bought: its manager joins at full level.
    static void SetSubscribe();
    /// Today's subscription reward has been taken.
    static void SetRewardSubscribe();
    /// Reads whether the subscription is owned, and has the main screen show its offer accordingly.
    static void UpdateSubscribeShow();

    // The remote save. Each of these hands it one value, and `Resume` grants whatever it holds.

    static void SaveGift();
    static void SaveAgent();
    static void SaveDiamond();
    static void SaveCard();
    static void SaveRecommend2();
    static void SaveRecommend3();
    static void SaveChristgift();
    static void SaveNoAds();
    static void SaveBag();
    /// Grants what the remote save holds and the game lacks, then tells the player.
    static void Resume();

    // Income multipliers.

    /// Double income is running.
    static inline bool doubleWatch = false;
    static inline bool doubleWatchLogin = false;
    static inline float showDoubleCoin = 1;
    /// An advertising campaign is running.
    static inline bool hasAd = false;

    /// Of the boosts and packs.
    static float Multiple();
    /// Of the worlds reached, their card and the subscription.
    static float MultipleWorld(bool serverCoin);

    // Upgrade cards, by their row in `Upgrade`.

    static inline List<int> upgradeLv;
    static inline List<int> upgradeExp;

    /// One level up.
    static void SetUpgrade(int index);
    /// Adds experience, and tells whether that gained a level.
    static bool SetUpgradeExp(int index, int exp);
    /// The cards of an opened box that have not been shown yet, with their experience, kept in the save so that a
    /// run that ends in the middle of the reveal hands them over at the next start. Empty lists forget them.
    static void KeepUnrevealedCards(const List<int>& cards, const List<int>& exps);
    /// Hands over what a cut-off reveal left, once.
    static void GrantUnrevealedCards();
    /// The experience towards the card's next level, from 0 to 1; 1 at its highest level.
    static float GetUpgradeProgress(int index);
    /// Whether the card is at its highest level.
    static bool GetUpgradeProgressIsMax(int index);

    // VIP levels, as `vipLv[type][farmId]`: type 0 is customers, 1 workers and 2 crops.

    static inline Array<Array<int, kFarmSlots>, 3> vipLv{};

    /// Raises and stores one VIP level of a farm.
    static void SetVIPLv(int type, int farmId);
    /// The added trade speed of a farm's VIP workers; 0 for the other types.
    static int GetVIPProductAdd(int type, int farmId);

    // Managers. The five lists run side by side, and a `personIndex` is a place in them.

    /// Rows of `ManagerExcel`.
    static inline List<int> managerId;
    static inline List<int> managerLv;
    static inline List<int> managerLvTrain;
    static inline List<int> managerTrainExp;
    /// The stars on each skill.
    static inline List<Array<int, kStarSlots>> managerPower;
    /// From a farm to the `personIndex` of its manager.
    static inline OrderedMap<int, int> managerWorking;

    /// A new card of that manager, at the first level.
    static void GetManager(int personId);
    /// The same at full level.
    static void GetManagerMax(int personId);
    /// Moves a manager to a farm, in place of any that works there.
    static void SetManagerWorking(int farmId, int personIndex);
    /// Raises a farm's manager by a level and a star.
    static void GetManagerLv(int farmId, int starIndex);
    /// Trains a manager, and tells whether that gained a level.
    static bool GetManagerExp(int personIndex, int exp);
    /// Whether the manager can be trained no further.
    static bool IsTrainMax(int personIndex);
    /// Removes a manager; those after it move up a place.
    static void DestoryCard(int personIndex);
    /// Reads the cards; a card of an unknown manager is dropped and logged.
    static void LoadManager();
    /// Stores the cards and who works where; with no card nothing is stored.
    static void SaveManager();

    // Output and customer levels by farm, from 0, and how many of each there are.

    static inline OrderedMap<int, int> outputLv;
    static inline OrderedMap<int, int> troopsLv;
    static inline OrderedMap<int, int> outputMax;
    static inline OrderedMap<int, int> troopsMax;

    /// Counts the rows of each farm in the output and customer tables.
    static void InitOutputTroops();
    /// Raises and stores a farm's output level; at the top it logs an error.
    static void SetOutputLv(int farmId);
    /// Raises and stores a farm's customer level; at the top it logs an error.
    static void SetTroopsLv(int farmId);
    /// Every farm's output and customer levels back to 0, stored.
    static void Resetlv();
    /// A farm's row of `UpgradeOutput` at a level.
    static int OutputRow(int farmId, int lv);
    /// A farm's row of `UpgradeTroops` at a level.
    static int TroopsRow(int farmId, int lv);
    /// The customers that a farm's line holds.
    static int GetTroops(int farmId);
    /// The workers that a farm has at an output level.
    static int UpdateFarmerNum(int farmId, int lv);

    // Decorations.

    /// The building materials owned, by type.
    static inline Array<int, 3> buildNeed{};
    /// The scene indexes of those built in this world. The main screen fills it when it starts.
    static inline List<int> unlocks;

    /// Takes a row of `FarmLittle`.
    static void SetUnlockLittle(int index);
    /// Whether the decoration of that name has been built.
    static bool GetUnlockLittle(std::string_view littleName);
    /// Forgets the decorations of the current world.
    static void ResetUnlockLittle();
    /// Adds building materials of a type, and stores them.
    static void AddBuildNeed(int index, int num);
    /// Stores the building materials, and works out again whether a decoration can be built.
    static void SaveBuildNeed();
    /// For a new world, once it is the current one.
    static void ChangeLand();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveOnLeaving(); }

    static void LoadCards();
    static void LoadStocks();
    static void LoadPurchases();
    static void LoadOutputTroops();
    static void LoadBuildNeed();
    void LoadDay();
    static void BeginDay();
    static void ContinueDay();
    static void UpdateTimeRewards();
    void UpdateLoginButton();
    static void RestoreCards(const std::string& levels, const std::string& experience);
    void SaveOnLeaving();

    float saveCount = 0;
    float everyCount = 0;
    /// Until then, much of what is stored on leaving has not been read yet.
    bool mainScreenHasStarted_ = false;
};

}  // namespace fm
