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
    void ShowArrow(int index);
    void ShowArrowFarm(int farmId, bool move);
    void HiddenArrow();
    void ShowCameraFarm(int farmId);
    /// Asks for a rating, at most once a day and three times in all.
    void ShowGoodGame();
    /// One worker of each farm shows a bubble.
    void ShakeSmile();
    void ShakeFace() {}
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

    static void SetState(int index, int state);
    /// Starts the time rewards over, with the first one due.
    static void SetStateNormal();
    static bool CanGet();
    static bool CanGetComplete() { return CanGet(); }
    /// Seconds until the next time reward, or 0 if none is waiting.
    static float GetNearTime();
    static bool isOver();
    static void SetMovingId(int id);
    /// Today's login reward has been taken.
    static void SetLoginEvery();
    static void UpdateLoginEvery();
    static void SetBoxNumber(int type);

    // Stocks, by farm.

    static inline Array<int, kFarmSlots> stock{};
    static inline int stockMax = 200;

    /// Adds only to a stock that is below `stockMax`. Saving stores every farm's.
    static void AddStock(int farmId, int number, bool save);
    static void ResetStock();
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

    static void SetNoAds();
    static void SetNoAdsBtnHidden();
    static void SetRecommend();
    static void SetGrowBag();
    static void Recommend2() { SetGrowBag(); }
    static void Recommend3() {}
    static void SetChristgift();
    static void SetSubscribe();
    static void SetRewardSubscribe();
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
    static float GetUpgradeProgress(int index);
    static bool GetUpgradeProgressIsMax(int index);

    // VIP levels, as `vipLv[type][farmId]`: type 0 is customers, 1 workers and 2 crops.

    static inline Array<Array<int, kFarmSlots>, 3> vipLv{};

    static void SetVIPLv(int type, int farmId);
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

    static void GetManager(int personId);
    /// The same at full level.
    static void GetManagerMax(int personId);
    /// Moves a manager to a farm, in place of any that works there.
    static void SetManagerWorking(int farmId, int personIndex);
    /// Raises a farm's manager by a level and a star.
    static void GetManagerLv(int farmId, int starIndex);
    /// Trains a manager, and tells whether that gained a level.
    static bool GetManagerExp(int personIndex, int exp);
    static bool IsTrainMax(int personIndex);
    /// Removes a manager; those after it move up a place.
    static void DestoryCard(int personIndex);
    static void LoadManager();
    static void SaveManager();

    // Output and customer levels by farm, from 0, and how many of each there are.

    static inline OrderedMap<int, int> outputLv;
    static inline OrderedMap<int, int> troopsLv;
    static inline OrderedMap<int, int> outputMax;
    static inline OrderedMap<int, int> troopsMax;

    static void InitOutputTroops();
    static void SetOutputLv(int farmId);
    static void SetTroopsLv(int farmId);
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
    static bool GetUnlockLittle(std::string_view littleName);
    static void ResetUnlockLittle();
    static void AddBuildNeed(int index, int num);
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
