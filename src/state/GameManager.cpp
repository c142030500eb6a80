/*
 * Drives the game from boot to quit. A request for a world waits a second, then _LoadScenes closes
 * the old world and begins the load, and CallBack starts the new world when its scene has loaded.
 * The flag worldRunning_ ties these steps together, so that a started world is closed once, by the
 * next load or by quitting. Until isFirstLoad falls, player data has not been read, and leaving
 * the game does not save it.
 */
#include "state/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "farm/farms/FarmCtrl.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/MusicCtrl.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/main/loading/LoadingPanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/rebirth/RebirthCtrl.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/double/DoubleUIMgr.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/GameCtrl.h"
#include "state/SystemLanguage.h"
#include "state/config/GameDataManager.h"
#include "state/config/Settings.h"
#include "state/dev/DeveloperTools.h"
#include "state/items/AttributeMgr.h"
#include "state/items/ItemMgr.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

/// The old world runs on this long after the request for the next, so that whatever asked can finish first.
constexpr float kSecondsBeforeLoad = 1;

/// The languages that have texts stand for themselves; the others are shown in English.
Language ShownLanguageOf(Language system) {
    for (const Language shown : GameManager::kLanguageChoices) {
        if (shown == system) return shown;
    }
    return Language::English;
}

void SaveFarms() {
    FarmGridMgr::Instance().SaveData();
}
void SaveParkingLot() {
    ParkingLotMgr::Instance().SaveData();
}
void SaveGate() {
    GateMgr::Instance().SaveData();
}
void UpdateFarmStars() {
    FarmCtrl::Instance().UpdateFarmStarAll();
}

/// Clears the flag however the steps in between end.
struct LoadingEnds {
    bool& loading;
    ~LoadingEnds() { loading = false; }
};

}  // namespace

std::string GameManager::GetCurrentLanguageText(std::string_view id) {
    return GameDataManager::Instance().GetShownText(id, currentLanguage.Value());
}

Language GameManager::ChooseLanguage(std::string_view locale, int storedChoice) {
    // The -1 that stands for no stored choice falls outside the range, and the locale decides.
    // Since the choice is stored as a place, reordering kLanguageChoices would change what
    // existing choices mean.
    if (storedChoice >= 0 && storedChoice < kLanguageChoices.Count()) {
        return kLanguageChoices[storedChoice];
    }
    return ShownLanguageOf(LanguageOfLocale(locale));
}

void GameManager::OnCreate() {
    current_ = this;
    GameDataManager::Instance().Init();
}

void GameManager::OnStart() {
    // Loading a world unloads the scene before it, and this node has to outlive that for its
    // waiting calls and its load listener.
    node->KeepAcrossLoads();
    isFirstLoad = true;
    isFirstLoadToday = false;

    // The engine always steps at 30 frames a second, which is the rate the game wants.
    currentLanguage.Set(ChooseLanguage(Engine::Current().Options().locale, Preferences::GetInt(kLanguageKey, -1)));
    // Counted at boot, while _appInterCount waits for the first world, so a run that ends during
    // loading raises only this one.
    _appOpenCount = ToInt(SaveFile::Load(SaveKey::appOpenCountKey, 0) + 1.0);
    SaveFile::Save(SaveKey::appOpenCountKey, _appOpenCount);

    KelAnalystic::Init("", "", "");
    ZqAdsInterface::InitSdk(Settings::AddressOf(Address::AdList));
    IAP_Ctrl::Init();

    Scenes::OnLoaded().Add(this, &GameManager::CallBack);
    RebirthCtrl::Instance().Init();
}

void GameManager::OnDestroy() {
    // The call that waits in LoadSceneBySceneName holds this object's pointer and must not run
    // after it is gone.
    Routine::StopAll(this);
}

void GameManager::LoadSceneBySceneName(const std::string& sceneName) {
    _isLoadingMainScene = true;
    // Of two requests within a second, only the later one loads. This is not limited to loads:
    // whatever else runs as a routine on this manager stops too.
    Routine::StopAll(this);
    Routine::After(this, kSecondsBeforeLoad, [this, sceneName] { _LoadScenes(sceneName); });
}

void GameManager::_LoadScenes(const std::string& sceneName) {
    if (!isFirstLoad) CloseWorld();
    VoUIPage::ShowPage<LoadingPanel>();
    asyncOperation = Scenes::LoadAsync(sceneName);
    // Holds the new scene back until the loading page lets it in, instead of showing it as soon as
    // it is ready.
    if (asyncOperation) asyncOperation->allowActivation = false;
    asyncOperation2 = Scenes::Unload(Scenes::CurrentName());
}

void GameManager::CallBack(const std::string& /*sceneName*/) {
    // Every scene load is reported here. One that was not asked for through LoadSceneBySceneName
    // must not start the world's services a second time.
    if (!_isLoadingMainScene) return;
    // The flag falls only when this function returns, so isLoadingScene still answers true while
    // StartWorld runs.
    const LoadingEnds ends{_isLoadingMainScene};
    if (isFirstLoad) {
        isFirstLoad = false;
        _appInterCount = ToInt(SaveFile::Load(SaveKey::appInterCountKey, 0) + 1.0);
        SaveFile::Save(SaveKey::appInterCountKey, _appInterCount);
        RecordLoginDay();
    } else {
        AudioController::Instance().SoundPlay(AudioName::OnRebirthComplete, 1, false);
    }
    StartWorld();
}

void GameManager::StartWorld() {
    ItemMgr::Instance().Init();
    AttributeMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    if (const auto levels = FarmManagementMgr::Instance().GetBoughtPriceLvRange()) {
        Log::Message("Bought farms' price levels: {} to {}", levels->first, levels->second);
    }

    // Set before the controllers start, so that code which they run already finds IsWorldRunning
    // true.
    worldRunning_ = true;
    GameCtrl::Instance().Init();
    UICtrl::Instance().Init();
    MusicCtrl::Instance().Init();
    GameEvent::startPlayBgm.Raise();
    // Ends a pause left over from the world before, in which the new one would stand still.
    _gameState = GameState::Play;
    UpdateFarmStars();
    DeveloperTools::Show();
}

void GameManager::OnUpdate() {
    if (worldRunning_) DeveloperTools::GrantByKeys();
}

void GameManager::CloseWorld() {
    if (!worldRunning_) return;
    worldRunning_ = false;
    // The reward of an ad that is still showing belongs to a page of this world.
    ZqAdsInterface::OnCloseGame();
    // The UI starts after the world's controllers and closes before them.
    UICtrl::Instance().OnCloseGame();
    GameCtrl::Instance().OnCloseGame();
    MusicCtrl::Instance().OnCloseGame();
}

void GameManager::RecordLoginDay() {
    const DateTime now = Time::Now();
    const auto stored = SaveFile::Load<List<std::int64_t>>(SaveKey::signDateTimeTicksKey);
    // The very first day is stored without setting isFirstLoadToday, so that flag marks a new day
    // for a returning player.
    if (!stored) {
        _signDateTimeTicks = {now.ticks};
        SaveFile::Save(SaveKey::signDateTimeTicksKey, _signDateTimeTicks);
        return;
    }
    _signDateTimeTicks = *stored;
    if (_signDateTimeTicks.empty()) return;
    const auto last = DateTime::FromTicks(_signDateTimeTicks.back());
    // Dates are compared, not hours: after an entry at 23:50, a start at 00:10 adds another. A
    // clock set back to an earlier day adds nothing, while a last entry that cannot be read does
    // not block the new one.
    if (last && last->Date() >= now.Date()) return;
    _signDateTimeTicks.push_back(now.ticks);
    isFirstLoadToday = true;
    SaveFile::Save(SaveKey::signDateTimeTicksKey, _signDateTimeTicks);
}

void GameManager::OnFocus(bool focused) {
    if (focused) {
        // The controllers of a world that has closed stay until the next one starts; they must not show anything.
        const auto& offline = UICtrl::Instance().offlineUICtrl;
        if (offline && worldRunning_) offline->FristShowOfflinePanel();
        return;
    }
    // Nothing has been read before the first world, so a save now could put blank values over the
    // stored ones.
    if (isFirstLoad) return;
    // Some systems end a game in the background without a call to OnQuit, so progress is saved as
    // soon as focus is lost.
    PlayerMgr::Instance().SaveData();
    OfflineMgr::Instance().SaveData();
    DoubleUIMgr::Instance().SaveData();
    RebirthMgr::Instance().SaveData();
    SaveFarms();
    SaveParkingLot();
    SaveGate();
}

void GameManager::OnQuit() {
    // Before the first world the balances and attributes have not been read, so there is nothing of theirs to close.
    if (!isFirstLoad) {
        // Rewards still in the air belong in the last save.
        EffectCtrl::CreditRewardsInFlight();
        PlayerMgr::Instance().OnCloseGame();
        AttributeMgr::Instance().OnCloseGame();
    }
    // This controller was started in OnStart and not with a world, so it closes whether or not one
    // is running.
    RebirthCtrl::Instance().OnCloseGame();
    // When the game quits between two worlds, CloseWorld has already closed the old one.
    if (!worldRunning_) return;
    worldRunning_ = false;
    ZqAdsInterface::OnCloseGame();
    UICtrl::Instance().OnCloseGame();
    GameCtrl::Instance().OnCloseGame();
}

}  // namespace fm
