/*
 * Loads the player's progress once, when the boot object is created, then runs the day's clocks
 * each frame and writes them back. OnCreate reads one group of fields after another, and LoadDay
 * decides whether the daily values start over or carry on. OnUpdate moves time rewards,
 * deliveries, purchase reports, farm prices and the login button along. SaveTick and SaveOnLeaving
 * store the clocks and stocks that change between explicit saves. The progress lives in static
 * fields, which the other sources of the class read and change directly.
 */
#include "state/IGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/airport/TimeReward.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/farm/upgrade/FarmUpgradePanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "state/Data.h"
#include "state/IGameParts.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/Upgrade.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

using igame::Key;
using igame::kSecondsPerMinute;
using igame::MainScreen;

// Serves both a farm with no usable stored stock and ResetStock.
constexpr int kDefaultStock = 20;
/// A stock at or below this is short.
constexpr int kShortStock = 9;
constexpr float kPurchaseEventGap = 2;
// Counted within one run, since everyCount is not stored.
constexpr float kLoginButtonSeconds = 300;
// Has to match the first dimension of IGame::vipLv, which OnCreate indexes up to this number.
constexpr int kVipTypes = 3;

/// A stored count that cannot be below `lowest`; a bad one is logged and gives way to the default.
int ReadCount(const std::string& key, int fallback, int lowest = 0, int highest = INT32_MAX) {
    // Both bounds are inclusive: with 0 and 2, a stored 2 passes and a 3 gives the fallback. The
    // bad number stays in the preferences, so it is logged again at each load until something
    // overwrites it.
    const int value = Preferences::GetInt(key, fallback);
    if (value >= lowest && value <= highest) return value;
    Log::Error("The stored {} holds {}, which is out of range; {} is used", key, value, fallback);
    return fallback;
}

// With an empty world table every id from 1 up is accepted, so a stored world is not rejected
// merely because there is nothing to compare it with.
bool WorldExists(int world) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    return worlds.IsEmpty() ? world >= 1 : static_cast<bool>(worlds.Find(world));
}

// Relies on the table being ordered by id, as its first and last rows give the limits. With ids 1
// to 8, a 12 becomes 8 and a 0 becomes 1. An empty table leaves only the lower limit of 1.
int NearestWorld(int world) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    return worlds.IsEmpty() ? std::max(world, 1) : std::clamp(world, worlds[0].id, worlds[worlds.Count() - 1].id);
}

// Only a stored 1 counts as set; a missing key or any other number reads as 0.
int ReadBit(const std::string& key) {
    return Preferences::GetInt(key, 0) == 1;
}

void StoreStocks() {
    for (int i = 0; i < IGame::farmCount; ++i) Preferences::SetInt(Key("Game_Stock", i), IGame::stock[i]);
}

}  // namespace

namespace igame {

Ptr<UIMainMenuPanel> MainScreen() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? &*main : nullptr;
}

}  // namespace igame

namespace {

/// The farm page's upgrade tab, while it is shown.
void RefreshFarmPrices() {
    const auto farmPage = VoUIPage::GetPage<FarmUIPanel>();
    if (!farmPage || !farmPage->isActive()) return;
    // The tabs are held by a common type, so the cast picks out the upgrade tab and passes over
    // the rest.
    for (const auto& [tab, panel] : farmPage->subPanels) {
        if (auto* upgrade = dynamic_cast<FarmUpgradePanel*>(panel.get())) upgrade->RefreshPriceInfoUI();
    }
}

/// The newest open farm's id and price level.
std::pair<int, int> NewestFarm() {
    // The pair 0, 0 stands for no open farm.
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    return last ? std::pair{last->farmId, last->priceLv} : std::pair{0, 0};
}
void SaveCustomers() {
    CustomerCtrl::Instance().SaveCustomer();
}

}  // namespace

void IGame::Describe(Schema& schema) {
    schema.Field("arrowObj", &IGame::arrowObj);
}

// Loading, once a run.

void IGame::OnCreate() {
    SceneSingleton::OnCreate();
    // OnUpdate counts play time for the whole run, so the object has to outlive the boot scene.
    node->KeepAcrossLoads();
    farmCount = kFarmSlots;
    LoadCards();
    // The sum is made in double, so a stored INT32_MAX does not overflow an int before ToInt
    // converts it. BeginDay counts its days the same way.
    AwakeNumber = ToInt(Preferences::GetInt("Game_AwakeNumber", 0) + 1.0);
    Preferences::SetInt("Game_AwakeNumber", AwakeNumber);
    for (int type = 0; type < kVipTypes; ++type) {
        for (int farm = 0; farm < kFarmSlots; ++farm) {
            vipLv[type][farm] = ReadCount("Game_VIP_" + std::to_string(type) + "_" + std::to_string(farm), 0);
        }
    }
    // A world that replaces a damaged one is used for this run but not written back here;
    // SetWorldLevelCur does the storing.
    worldIdCur = StoredWorld(true);
    LoadStocks();
    LoadDay();
    LoadPurchases();
    LoadOutputTroops();
    LoadManager();
    LoadBuildNeed();
    UIShop::refreshTime = static_cast<float>(Preferences::GetInt("Game_ShopSaleTimeSave", 0));
}

void IGame::LoadCards() {
    // Sized before the loop, which assigns by index. RestoreCards also takes its limits from the
    // length of these lists.
    upgradeLv.assign(Upgrade::kRows, 0);
    upgradeExp.assign(Upgrade::kRows, 0);
    for (int i = 0; i < Upgrade::kRows; ++i) {
        upgradeLv[i] = ReadCount(Key("Game_UpgradeLv_", i), 0, 0, Upgrade::kMaxLevel);
        upgradeExp[i] = ReadCount(Key("Game_UpgradeExp_", i), 0);
    }
    // Comes after the loop, so that it works on the loaded levels and experience and not on the
    // zeros assigned above.
    GrantUnrevealedCards();
}

void IGame::LoadStocks() {
    for (int i = 0; i < farmCount; ++i) stock[i] = ReadCount(Key("Game_Stock", i), kDefaultStock);
}

void IGame::LoadDay() {
    isSpacing = ITime::LoginSpacing("Game_Space", true);
    if (isSpacing) {
        BeginDay();
        hiddenLoginBtn = false;
    } else {
        ContinueDay();
        // A login reward taken in an earlier run of the same day hides the button at once. One
        // taken during this run keeps it until UpdateLoginButton has counted its wait.
        hiddenLoginBtn = hasGetToday;
    }
}

// Resets each daily value in the store as well as in its field, so that a later run of the same
// day finds the new values through ContinueDay even if this one ends early. Some of the keys have
// no field here and are reset in the store alone.
void IGame::BeginDay() {
    Preferences::SetFloat("Game_GameTime", 0);
    ITime::LoginSpaceComplete("Game_Space");
    gameTime = 0;
    for (int i = 0; i < states.Count(); ++i) SetState(i, kRewardWaiting);
    daysLogin = ToInt(ReadCount("Game_DaysLogin", 0) + 1.0);
    Preferences::SetInt("Game_DaysLogin", daysLogin);
    Preferences::SetInt("Game_StarShowToday", 0);
    Preferences::SetInt("Game_WatchShowNoAdsNumber", 0);
    Preferences::SetInt("Game_ShowNoAdsNumber", 0);
    hasGetToday = false;
    Preferences::SetInt("Game_HasGetToday", 0);
    for (int i = 0; i < boxNumber.Count(); ++i) {
        boxNumber[i] = 0;
        Preferences::SetInt(Key("Game_ShowBoxNumber", i), 0);
    }
    ISave::SetInt("Game_FreeBoxLitmit", 0);
    ISave::SetInt("Game_FreeBoxNum", 0);
    ISave::SetInt("Game_BuyCoinTimes", 0);
    // True, stored as 1, means that today's reward can still be taken; SetRewardSubscribe turns it
    // to 0.
    canGetRewardSubscribe = true;
    ISave::SetInt("Game_RewardSubscribe", 1);
    ISave::SetInt("Game_WatchManagerNumber", 0);
}

void IGame::ContinueDay() {
    daysLogin = ReadCount("Game_DaysLogin", 0);
    // A negative stored time counts as 0, so it cannot push the time rewards further away.
    gameTime = std::max(0.0f, Preferences::GetFloat("Game_GameTime", 0));
    for (int i = 0; i < states.Count(); ++i) {
        // Only 0 to 2 are accepted. A damaged state goes back to waiting, and UpdateTimeRewards
        // makes it ready once its play time has been reached.
        states[i] = ReadCount(Key("Game_CanGetReward", i), kRewardWaiting, kRewardWaiting, kRewardCollected);
    }
    hasGetToday = ReadBit("Game_HasGetToday");
    for (int i = 0; i < boxNumber.Count(); ++i) {
        boxNumber[i] = ReadCount(Key("Game_ShowBoxNumber", i), 0);
    }
    canGetRewardSubscribe = ISave::GetInt("Game_RewardSubscribe", 0) == 1;
}

void IGame::LoadPurchases() {
    loginEveryDays = ReadCount("Game_LoginEveryDays", 0);
    noAds = ReadBit("Game_NoAds");
    noAdsBtnHidden = ReadBit("Game_NoAdsBtnHidden");
    isRecommend = ReadBit("Zq_BuyRecommend");
    activeChristmas = ReadBit("Zq_Buy1224");
}

void IGame::LoadOutputTroops() {
    // Must run first: the loading below walks outputMax and troopsMax, and farms absent from them
    // get no level.
    InitOutputTroops();
    const auto load = [](const OrderedMap<int, int>& rows, OrderedMap<int, int>& levels, std::string_view prefix) {
        for (const auto& [farm, count] : rows) {
            const int level = ReadCount(Key(prefix, farm), 0);
            // Levels count from 0, so a farm with 10 rows ends at level 9. A stored 12 becomes 9
            // without a log entry, unlike a negative one, which ReadCount reports.
            levels[farm] = std::min(level, count - 1);
        }
    };
    load(outputMax, outputLv, "Game_OutputLv");
    load(troopsMax, troopsLv, "Game_TroopsLv");
}

void IGame::LoadBuildNeed() {
    for (int i = 0; i < buildNeed.Count(); ++i) buildNeed[i] = ReadCount(Key("Game_BuildNeedInfo", i), 0);
}

// Each frame.

void IGame::OnUpdate() {
    const float delta = Time::Delta();
    // Set once and never cleared here, so leaving still saves after the main screen has gone.
    if (!mainScreenHasStarted_ && GetUIMain()) mainScreenHasStarted_ = true;

    // The counter stands still while the flag is true and was zeroed when it was set, so each
    // cleared flag gets the full gap.
    if (!canEventPurchase) {
        eventCount += delta;
        if (eventCount > kPurchaseEventGap) {
            eventCount = 0;
            canEventPurchase = true;
        }
    }

    gameTime += delta;
    UpdateTimeRewards();

    // An id of -1 means that nothing is being delivered. It is put back before UpdateItems, so
    // that the refreshed items find the delivery finished.
    if (movingId >= 0) {
        movingTimeCount += delta;
        if (movingTimeCount > movingTime) {
            movingId = -1;
            if (const auto main = MainScreen(); main && main->uiAirPlane) main->uiAirPlane->UpdateItems();
        }
    }

    saveCount += delta;
    // Runs about once a second, which spares the price refresh from being done every frame.
    if (saveCount > 1) {
        saveCount = 0;
        RefreshFarmPrices();
        // Waits until a farm is open, because the report describes the newest one. After that
        // logEvent holds it to one report a run.
        if (!logEvent && !Data::openList.IsEmpty()) {
            const auto [farmId, priceLv] = NewestFarm();
            KelAnalystic::Analystic("kd_init_info",
                                    {{"birth_lev", std::to_string(worldIdCur)},
                                     {"coin_left", ToText(PlayerMgr::Instance().GetItemNum(Item::Coin))},
                                     {"diamond_left", ToText(PlayerMgr::Instance().GetItemNum(Item::Gem))},
                                     {"door_index", std::to_string(Data::GetChannelCount())},
                                     {"park_lev", std::to_string(Data::GetParkLevel())},
                                     {"farm_last_index", std::to_string(farmId)},
                                     {"farm_last_lev", std::to_string(priceLv)}});
            logEvent = true;
        }
    }

    UpdateLoginButton();
}

void IGame::UpdateTimeRewards() {
    // The shorter of the two lists ends the loop, as their lengths are set in different places.
    for (int i = 0; i < TimeReward::RewardTime.Count() && i < states.Count(); ++i) {
        // Reward times are in minutes and gameTime in seconds: a time of 5 is due from 300 on.
        // Several rewards can become ready in the same frame, and ready or collected ones are left
        // alone.
        if (states[i] != kRewardWaiting || gameTime < TimeReward::RewardTime[i] * kSecondsPerMinute) continue;
        SetState(i, kRewardReady);
        if (const auto main = MainScreen(); main && main->uiAirPlane) main->uiAirPlane->UpdateItems();
    }
}

void IGame::UpdateLoginButton() {
    if (hiddenLoginBtn || !hasGetToday) return;
    everyCount += Time::Delta();
    if (everyCount <= kLoginButtonSeconds) return;
    hiddenLoginBtn = true;
    UpdateLoginEvery();
}

// Saving.

void IGame::SaveTick() {
    Preferences::SetFloat("Game_GameTime", gameTime);
    Preferences::SetFloat("Game_matchCount", UIMainMenuPanel::matchCount);
    Preferences::SetFloat("Game_duringCount", UIMainMenuPanel::duringCount);
    Preferences::SetFloat("Game_matchingCount", UIMainMenuPanel::matchingCount);
    // Adds nothing to farm 0; the call is made for its last argument, which stores the stocks of
    // all farms.
    AddStock(0, 0, true);
}

void IGame::OnPause(bool paused) {
    // A mobile system can end a paused app without a further call, so waiting for OnQuit could
    // lose progress.
    if (paused) SaveOnLeaving();
}

void IGame::SaveOnLeaving() {
    // Before it, the customers, the box and the shop have not been read, and storing them would lose what was stored.
    if (!mainScreenHasStarted_) return;
    SaveTick();
    SaveCustomers();
    // The casts drop fractions of a second: 12.9 is stored as 12.
    Preferences::SetInt("Game_HaveBox_BoxTime", static_cast<int>(ObjMgr::box_Time));
    Preferences::SetInt("Game_HaveBox_BoxComingTime", static_cast<int>(ObjMgr::boxComing_Time));
    Preferences::SetInt("Game_ShopSaleTimeSave", static_cast<int>(UIShop::refreshTime));
    SaveManager();
    TaskMgr::Instance().Save();
    TaskUIMgr::Instance().SaveData();
}

// The world.

int IGame::StoredWorld(bool report) {
    constexpr const char* kKey = "Game_WorldLevel";
    // Read as optionals, so that a missing entry can be told from a bad one and only the bad one
    // is logged.
    const std::optional<int> stored = Storage::Read<int>(StorageTable::Preferences, kKey);
    const std::optional<int> record = SaveFile::Load<int>(SaveKey::worldLevelKey);
    // A valid preference wins even over a valid record. With worlds 1 to 8, preference 3 and
    // record 5 give 3; preference 99 and record 5 give 5; preference 99 without a record gives 8;
    // neither gives 1.
    if (stored && WorldExists(*stored)) {
        if (report && record && *record != *stored) {
            Log::Error("The stored {} says world {}, which is not the world {} of {}; world {} is played",
                       SaveKey::worldLevelKey, *record, *stored, kKey, *stored);
        }
        return *stored;
    }
    // A damaged preference need not cost the player the world: the rebirth record keeps it too.
    const int world = record && WorldExists(*record) ? *record : NearestWorld(stored.value_or(record.value_or(1)));
    if (report && stored) Log::Error("The stored {} has no world {}; world {} is played", kKey, *stored, world);
    if (report && record && *record != world) {
        Log::Error("The stored {} has no world {}; world {} is played", SaveKey::worldLevelKey, *record, world);
    }
    return world;
}

// The id is taken unchecked, and only the preference is written, which StoredWorld puts ahead of
// the rebirth record.
void IGame::SetWorldLevelCur(int worldLevel) {
    worldIdCur = worldLevel;
    Preferences::SetInt("Game_WorldLevel", worldLevel);
}

// Stocks.

void IGame::AddStock(int farmId, int number, bool save) {
    // The limit is tested before adding, so one addition can pass it: with a stockMax of 200, 195
    // plus 10 gives 205. An unknown farm is ignored, but saving still takes place.
    if (farmId >= 0 && farmId < farmCount && stock[farmId] < stockMax) stock[farmId] += number;
    if (save) StoreStocks();
}

void IGame::ResetStock() {
    std::ranges::fill(stock, kDefaultStock);
    AddStock(0, 0, true);
}

bool IGame::StockNotEnough() const {
    // Closed farms do not count. An open farm with 9 left is short, one with 10 is not; the bounds
    // check keeps an id without a slot from indexing the array.
    for (const auto& [farmId, info] : Data::openList) {
        if (farmId >= 0 && farmId < farmCount && stock[farmId] <= kShortStock) return true;
    }
    return false;
}

}  // namespace fm
