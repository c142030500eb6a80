#include "state/IGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveDataInstanceCtrl.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/VoUIRoot.h"
#include "scene/airport/TimeReward.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/farm/upgrade/FarmUpgradePanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boosts/VipChannelPanel.h"
#include "shop/boosts/VipTradePanel.h"
#include "shop/boosts/VipTrainPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/popups/UIAds.h"
#include "shop/vip/VipUIPanel.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kDefaultStock = 20;
/// A stock at or below this is short.
constexpr int kShortStock = 9;
constexpr float kPurchaseEventGap = 2;
constexpr float kLoginButtonSeconds = 300;
constexpr float kSecondsPerMinute = 60;
constexpr int kVipTypes = 3;

// The rating prompt.
constexpr int kRatingLoginDays = 2;
constexpr float kRatingPlaySeconds = 600;
constexpr int kRatingMostShown = 2;
constexpr float kRatingDelay = 2;

std::string Key(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

/// A stored count that cannot be below `lowest`; a bad one is logged and gives way to the default.
int ReadCount(const std::string& key, int fallback, int lowest = 0, int highest = INT32_MAX) {
    const int value = Preferences::GetInt(key, fallback);
    if (value >= lowest && value <= highest) return value;
    // "The stored value is out of range; using the default"
    Log::Error("存档 {} 的值 {} 超出范围，改用 {}", key, value, fallback);
    return fallback;
}

bool WorldExists(int world) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    return worlds.IsEmpty() ? world >= 1 : static_cast<bool>(worlds.Find(world));
}

int NearestWorld(int world) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    return worlds.IsEmpty() ? std::max(world, 1) : std::clamp(world, worlds[0].id, worlds[worlds.Count() - 1].id);
}

int ReadBit(const std::string& key) {
    return Preferences::GetInt(key, 0) == 1;
}

void StoreStocks() {
    for (int i = 0; i < IGame::farmCount; ++i) Preferences::SetInt(Key("Game_Stock", i), IGame::stock[i]);
}

/// Null for a place that it does not have.
Ref<Node> ChildAt(const Ref<Node>& parent, int index) {
    return parent && index >= 0 && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

Ptr<UIMainMenuPanel> MainScreen() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? &*main : nullptr;
}

/// The farm page's upgrade tab, while it is shown.
void RefreshFarmPrices() {
    const auto farmPage = VoUIPage::GetPage<FarmUIPanel>();
    if (!farmPage || !farmPage->isActive()) return;
    for (const auto& [tab, panel] : farmPage->subPanels) {
        if (auto* upgrade = dynamic_cast<FarmUpgradePanel*>(panel.get())) upgrade->RefreshPriceInfoUI();
    }
}

/// The newest open farm's id and price level.
std::pair<int, int> NewestFarm() {
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    return last ? std::pair{last->farmId, last->priceLv} : std::pair{0, 0};
}
Ref<Node> FarmCameraFocus(int farmId) {
    const Ref<FarmGrid> farm = FarmGridMgr::Instance().GetFarmGridById(farmId);
    return farm ? farm->cameraFocusPoint() : nullptr;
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
    node->KeepAcrossLoads();
    farmCount = kFarmSlots;
    LoadCards();
    AwakeNumber = ToInt(Preferences::GetInt("Game_AwakeNumber", 0) + 1.0);
    Preferences::SetInt("Game_AwakeNumber", AwakeNumber);
    for (int type = 0; type < kVipTypes; ++type) {
        for (int farm = 0; farm < kFarmSlots; ++farm) {
            vipLv[type][farm] = ReadCount("Game_VIP_" + std::to_string(type) + "_" + std::to_string(farm), 0);
        }
    }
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
    upgradeLv.assign(Upgrade::kRows, 0);
    upgradeExp.assign(Upgrade::kRows, 0);
    for (int i = 0; i < Upgrade::kRows; ++i) {
        upgradeLv[i] = ReadCount(Key("Game_UpgradeLv_", i), 0, 0, Upgrade::kMaxLevel);
        upgradeExp[i] = ReadCount(Key("Game_UpgradeExp_", i), 0);
    }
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
        hiddenLoginBtn = hasGetToday;
    }
}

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
    canGetRewardSubscribe = true;
    ISave::SetInt("Game_RewardSubscribe", 1);
    ISave::SetInt("Game_WatchManagerNumber", 0);
}

void IGame::ContinueDay() {
    daysLogin = ReadCount("Game_DaysLogin", 0);
    gameTime = std::max(0.0f, Preferences::GetFloat("Game_GameTime", 0));
    for (int i = 0; i < states.Count(); ++i) {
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
    InitOutputTroops();
    const auto load = [](const OrderedMap<int, int>& rows, OrderedMap<int, int>& levels, std::string_view prefix) {
        for (const auto& [farm, count] : rows) {
            const int level = ReadCount(Key(prefix, farm), 0);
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
    if (!mainScreenHasStarted_ && GetUIMain()) mainScreenHasStarted_ = true;

    if (!canEventPurchase) {
        eventCount += delta;
        if (eventCount > kPurchaseEventGap) {
            eventCount = 0;
            canEventPurchase = true;
        }
    }

    gameTime += delta;
    UpdateTimeRewards();

    if (movingId >= 0) {
        movingTimeCount += delta;
        if (movingTimeCount > movingTime) {
            movingId = -1;
            if (const auto main = MainScreen(); main && main->uiAirPlane) main->uiAirPlane->UpdateItems();
        }
    }

    saveCount += delta;
    if (saveCount > 1) {
        saveCount = 0;
        RefreshFarmPrices();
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
    for (int i = 0; i < TimeReward::RewardTime.Count() && i < states.Count(); ++i) {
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
    AddStock(0, 0, true);
}

void IGame::OnPause(bool paused) {
    if (paused) SaveOnLeaving();
}

void IGame::SaveOnLeaving() {
    // Before it, the customers, the box and the shop have not been read, and storing them would lose what was stored.
    if (!mainScreenHasStarted_) return;
    SaveTick();
    SaveCustomers();
    Preferences::SetInt("Game_HaveBox_BoxTime", static_cast<int>(ObjMgr::box_Time));
    Preferences::SetInt("Game_HaveBox_BoxComingTime", static_cast<int>(ObjMgr::boxComing_Time));
    Preferences::SetInt("Game_ShopSaleTimeSave", static_cast<int>(UIShop::refreshTime));
    SaveManager();
    TaskMgr::Instance().Save();
    TaskUIMgr::Instance().SaveData();
}

// The main screen and the arrow.

Ref<UIMainMenuPanel> IGame::GetUIMain() {
    if (!uiMain) uiMain = UIMainMenuPanel::Current();
    return uiMain;
}

Ref<Node> IGame::GetRootBubble() {
    const auto main = GetUIMain();
    return main ? main->rootBubble : nullptr;
}

bool IGame::ViewIsOpen() {
    for (const auto& page : VoUIPage::allPages()) {
        if (page && page->isActive() && page->type == UIType::Normal) return true;
    }
    const auto main = GetUIMain();
    return main && main->isOpen();
}

int IGame::StoredWorld(bool report) {
    constexpr const char* kKey = "Game_WorldLevel";
    const std::optional<int> stored = Storage::Read<int>(StorageTable::Preferences, kKey);
    const std::optional<int> record = SaveFile::Load<int>(SaveKey::worldLevelKey);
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

void IGame::SetWorldLevelCur(int worldLevel) {
    worldIdCur = worldLevel;
    Preferences::SetInt("Game_WorldLevel", worldLevel);
}

void IGame::ShowArrow(int index) {
    const auto objects = ObjMgr::Current();
    const Ref<Node> point = objects ? ChildAt(objects->arrowPos, index) : nullptr;
    if (!arrowObj || !point) return;
    arrowObj->SetActive(true);
    arrowObj->SetPosition(point->Position());
}

void IGame::ShowArrowFarm(int farmId, bool move) {
    const auto objects = ObjMgr::Current();
    const Ref<Node> point = objects ? ChildAt(objects->arrowPosFarm, farmId) : nullptr;
    if (!arrowObj || !point) return;
    arrowObj->SetActive(true);
    arrowObj->SetPosition(point->Position());
    const Ref<Node> building = move ? ChildAt(objects->buildPos, farmId) : nullptr;
    const auto camera = CameraActionMgr::Current();
    if (building && camera) camera->FocusCameraOnTarget(building, 0);
}

void IGame::HiddenArrow() {
    if (arrowObj) arrowObj->SetActive(false);
}

void IGame::ShowCameraFarm(int farmId) {
    const Ref<Node> focus = FarmCameraFocus(farmId);
    if (!focus) return;
    if (const auto camera = CameraActionMgr::Current()) camera->FocusCameraOnTarget(focus, 0);
}

void IGame::ShowGoodGame() {
    if (UIGuide::isGuide || daysLogin < kRatingLoginDays || gameTime < kRatingPlaySeconds) return;
    if (Preferences::GetInt("Game_FiveStar", 0) > 0) return;
    const int showTimes = Preferences::GetInt("Game_StarShowTime", 0);
    if (showTimes > kRatingMostShown || Preferences::GetInt("Game_StarShowToday", 0) > 0) return;
    Routine::After(this, kRatingDelay, [showTimes] {
        if (UIGuide::isGuide) return;
        Preferences::SetInt("Game_StarShowTime", showTimes + 1);
        Preferences::SetInt("Game_StarShowToday", 1);
        if (const auto main = MainScreen()) main->BtnGoodGames();
        KelAnalystic::Analystic("comment", {{"tip", "1"}});
    });
}

// The day.

void IGame::SetState(int index, int state) {
    if (!states.HasIndex(index)) return;
    states[index] = state;
    Preferences::SetInt(Key("Game_CanGetReward", index), state);
}

void IGame::SetStateNormal() {
    for (int i = 0; i < states.Count(); ++i) SetState(i, kRewardWaiting);
    gameTime = TimeReward::RewardTime[0] * kSecondsPerMinute;
}

bool IGame::CanGet() {
    return std::ranges::any_of(states, [](int state) { return state == kRewardReady; });
}

float IGame::GetNearTime() {
    for (int i = 0; i < states.Count() && i < TimeReward::RewardTime.Count(); ++i) {
        if (states[i] == kRewardWaiting) return TimeReward::RewardTime[i] * kSecondsPerMinute - gameTime;
    }
    return 0;
}

bool IGame::isOver() {
    return std::ranges::all_of(states, [](int state) { return state == kRewardCollected; });
}

void IGame::SetMovingId(int id) {
    movingId = id;
    movingTimeCount = 0;
}

void IGame::SetLoginEvery() {
    Preferences::SetInt("Game_HasGetToday", 1);
    hasGetToday = true;
    loginEveryDays += 1;
    Preferences::SetInt("Game_LoginEveryDays", loginEveryDays);
}

void IGame::UpdateLoginEvery() {
    if (const auto main = MainScreen()) main->InitLoginEvery();
}

void IGame::SetBoxNumber(int type) {
    if (type < 0 || type >= boxNumber.Count()) return;
    boxNumber[type] += 1;
    Preferences::SetInt(Key("Game_ShowBoxNumber", type), boxNumber[type]);
}

// Stocks.

void IGame::AddStock(int farmId, int number, bool save) {
    if (farmId >= 0 && farmId < farmCount && stock[farmId] < stockMax) stock[farmId] += number;
    if (save) StoreStocks();
}

void IGame::ResetStock() {
    std::ranges::fill(stock, kDefaultStock);
    AddStock(0, 0, true);
}

bool IGame::StockNotEnough() const {
    for (const auto& [farmId, info] : Data::openList) {
        if (farmId >= 0 && farmId < farmCount && stock[farmId] <= kShortStock) return true;
    }
    return false;
}

// Purchases.

void IGame::SetNoAds() {
    noAds = true;
    Preferences::SetInt("Game_NoAds", 1);
    const auto main = MainScreen();
    if (main) {
        main->UpdateNoAdsActive();
        if (main->uiAds && main->uiAds->node->IsActiveInHierarchy()) main->CloseUI(main->uiAds->node);
    }
    if (const auto page = VoUIPage::GetPage<VipChannelPanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipTradePanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipTrainPanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipUIPanel>()) page->UpdateBuyAlready();
    if (!main) return;
    if (main->uiWatchManager && main->uiWatchManager->node->IsActiveInHierarchy()) {
        main->uiWatchManager->UpdateBuyAlready();
    }
    main->onTriggerRecommend();
    main->onRecommendActivityEnd();
}

void IGame::SetNoAdsBtnHidden() {
    if (noAdsBtnHidden) return;
    noAdsBtnHidden = true;
    Preferences::SetInt("Game_NoAdsBtnHidden", 1);
    if (const auto main = MainScreen()) main->UpdateNoAdsActive();
}

void IGame::SetRecommend() {
    isRecommend = true;
    SetNoAds();
}

void IGame::SetGrowBag() {
    ISave::SetInt("Game_HasBuyBag", 1);
}

void IGame::SetChristgift() {
    activeChristmas = true;
    Preferences::SetInt("Zq_Buy1224", 1);
    SaveChristgift();
    const auto main = MainScreen();
    if (main && ValueClass::christgift[0] == 1) {
        main->showSantaClaus();
        if (main->christmasLogic) main->christmasLogic->SetEnterActive(false);
        if (Preferences::Has("Zq_1224ActivityTime")) Preferences::Delete("Zq_1224ActivityTime");
    }
    Data::UpdateSaleMin();
}

void IGame::SetSubscribe() {
    subscribe = true;
    ISave::SetInt("Game_BuySubscribe", 1);
    GetManagerMax(31);
    Data::UpdateSaleMin();
}

void IGame::SetRewardSubscribe() {
    canGetRewardSubscribe = false;
    ISave::SetInt("Game_RewardSubscribe", 0);
}

void IGame::UpdateSubscribeShow() {
    subscribe = ISave::GetInt("Game_BuySubscribe", 0) == 1;
    if (const auto main = MainScreen()) main->TipInitIAP();
}

// The remote save.

void IGame::SaveGift() {
    SaveDataInstanceCtrl::instance().SaveData(SaveKey::hasDoubleGiftBagKey, "1");
}
void IGame::SaveAgent() {
    SaveDataInstanceCtrl::instance().SaveData(SaveKey::hasOfflineAgent, "1");
}
void IGame::SaveDiamond() {
    SaveDataInstanceCtrl::instance().SaveData("Game_Diamond", ToText(PlayerMgr::Instance().GetItemNum(Item::Gem)));
}
void IGame::SaveCard() {
    const auto joined = [](const List<int>& values) {
        List<std::string> pieces;
        for (const int value : values) pieces.push_back(std::to_string(value));
        return Join(pieces, "_");
    };
    SaveDataInstanceCtrl::instance().SaveData("Game_CardLv", joined(upgradeLv));
    SaveDataInstanceCtrl::instance().SaveData("Game_CardExp", joined(upgradeExp));
}
void IGame::SaveRecommend2() {
    SaveDataInstanceCtrl::instance().SaveData("recommend2", "1");
}
void IGame::SaveRecommend3() {
    SaveDataInstanceCtrl::instance().SaveData("recommend3", "1");
}
void IGame::SaveChristgift() {
    SaveDataInstanceCtrl::instance().SaveData("christgift", "1");
}
void IGame::SaveNoAds() {
    SaveDataInstanceCtrl::instance().SaveData("Game_NoAds", "1");
}
void IGame::SaveBag() {
    SaveDataInstanceCtrl::instance().SaveData("Game_GrowBag", "1");
}

void IGame::Resume() {
    const auto& remote = SaveDataInstanceCtrl::instance();
    const auto read = [&](std::string_view key, std::string_view label) {
        std::string value = remote.GetDataByKey(key);
        Log::Message("{}{}", label, value);
        return value;
    };
    const std::string gift = read(SaveKey::hasDoubleGiftBagKey, "Resume_gift_");
    const std::string agent = read(SaveKey::hasOfflineAgent, "Resume_angent_");
    const std::string ads = read("Game_NoAds", "Resume_ads_");
    const std::string gems = read("Game_Diamond", "Resume_gem_");
    const std::string cardLv = read("Game_CardLv", "Game_CardLv");
    const std::string cardExp = read("Game_CardExp", "Game_CardExp");
    const std::string bag = read("Game_GrowBag", "Resume_recommend_");
    const std::string recommend3 = read("recommend3", "Resume_recommend_");
    const std::string recommend2 = read("recommend2", "Resume_recommend_");
    const std::string christgift = read("christgift", "Resume_christgift");

    if (christgift == "1" && !activeChristmas) SetChristgift();
    const auto& shopCtrl = UICtrl::Instance().shopCtrl;
    if ((recommend3 == "1" || recommend2 == "1") && !isRecommend) {
        if (shopCtrl) shopCtrl->SetRecommend(true);
        SetRecommend();
    }
    if (gift == "1" && !ShopMgr::Instance().hasDoubleGiftBag()) {
        ShopMgr::Instance().SetHasDoubleGiftBag(true);
        ShopEvent::onHasDoubleGiftBagStateChange.Raise(true);
        Data::UpdateFarmInfo();
        if (shopCtrl) shopCtrl->CreateLiberty();
    }
    if (agent == "1" && !OfflineMgr::Instance().GetHasOfflineAgent()) {
        OfflineUIEvent::onBuyOfflineAgentSuccess.Raise();
        ShopMgr::Instance().UpdateOfflineAgentHasBuyData();
        if (const auto main = MainScreen()) main->UpdateBtnAgentActive();
    }
    if (ads == "1" && !noAds) SetNoAds();
    if (const auto gemNumber = ParseDouble(gems); gemNumber && *gemNumber > 0) {
        PlayerMgr::Instance().ResumeItemGem(*gemNumber);
    }
    if (!cardLv.empty()) RestoreCards(cardLv, cardExp);
    if (bag == "1") SetGrowBag();
    VoUIPage::ShowPage<TipUIPanel>(PageData("744"));
}

void IGame::RestoreCards(const std::string& levels, const std::string& experience) {
    const List<std::string> levelTexts = Split(levels, '_');
    const List<std::string> expTexts = Split(experience, '_');
    for (int i = 0; i < levelTexts.Count() && i < upgradeLv.Count(); ++i) {
        const auto level = ParseInt(levelTexts[i]);
        if (!level) continue;
        upgradeLv[i] = std::clamp(*level, 0, Upgrade::kMaxLevel);
        Preferences::SetInt(Key("Game_UpgradeLv_", i), upgradeLv[i]);
    }
    for (int i = 0; i < expTexts.Count() && i < upgradeExp.Count(); ++i) {
        const auto exp = ParseInt(expTexts[i]);
        if (!exp) continue;
        upgradeExp[i] = std::max(*exp, 0);
        Preferences::SetInt(Key("Game_UpgradeExp_", i), upgradeExp[i]);
    }
    // Restored levels count at once, as a level gained in play does.
    CustomerMgr::Instance().UpdateSpeed();
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

}  // namespace fm
