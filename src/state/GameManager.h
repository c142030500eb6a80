#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/reactive/Observable.h"
#include "foundation/MonoCtrl.h"
#include "foundation/MonoSingleton.h"
#include "state/config/Language.h"

namespace fm {

class SceneLoad;

enum class GameState { Play, Pause };

/// Boots the game, loads its worlds, starts and closes each world's services in a fixed order, and saves when the
/// player leaves. It lasts for the whole run.
class GameManager : public MonoSingleton<GameManager> {
public:
    /// The language of all shown texts.
    static inline Observable<Language> currentLanguage{Language::English};
    /// The preference that holds the player's choice, as a place in `kLanguageChoices`.
    static constexpr const char* kLanguageKey = "Game_Cur_Langeuae";
    static constexpr Array kLanguageChoices{Language::Chinese, Language::English, Language::ChineseTraditional,
                                            Language::Japanese, Language::Korean};

    /// The shown language: the stored choice, a place in `kLanguageChoices`, or else the system's where it has texts.
    static Language ChooseLanguage(std::string_view locale, int storedChoice);

    /// The text of an id in the shown language.
    static std::string GetCurrentLanguageText(std::string_view id);

    /// Null before the boot; unlike `Instance`, it makes none.
    static Ref<GameManager> Current() { return current_; }

    /// The world stands still unless this is `Play`.
    GameState gameState() const { return _gameState; }
    /// From the request for a world until its services have started.
    bool isLoadingScene() const { return _isLoadingMainScene; }
    /// Whether a world's controllers are started and not yet closed. The old world runs on for a second after the
    /// request for the next.
    bool IsWorldRunning() const { return worldRunning_; }

    /// After a second, closes the running world and loads this one behind the loading page. A request that is still
    /// waiting is dropped.
    void LoadSceneBySceneName(const std::string& sceneName);

    Subscription SendEvent(const DelayedCall& routine) { return routine.StartOn(this); }
    void Stop_Coroutine(const Subscription& handle) { handle.Cancel(); }

    int appOpenCount() const { return _appOpenCount; }
    int appInterCount() const { return _appInterCount; }
    /// The number of days on which the game was started.
    int signCount() const { return _signDateTimeTicks.Count(); }

    /// The scene on its way in, which waits for the loading page to let it.
    Ref<SceneLoad> asyncOperation;
    /// The scene on its way out; null if the engine refused to unload it.
    Ref<SceneLoad> asyncOperation2;
    /// Until the first world of this run has loaded.
    bool isFirstLoad = true;
    bool isFirstLoadToday = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void _LoadScenes(const std::string& sceneName);
    void CallBack(const std::string& sceneName);
    void StartWorld();
    void CloseWorld();
    void RecordLoginDay();

    GameState _gameState = GameState::Play;
    bool _isLoadingMainScene = false;
    int _appOpenCount = 0;
    int _appInterCount = 0;
    List<std::int64_t> _signDateTimeTicks;
    bool worldRunning_ = false;
    static inline Ref<GameManager> current_;
};

}  // namespace fm
