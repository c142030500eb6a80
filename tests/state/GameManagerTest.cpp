/*
 * Follows `GameManager` from the boot scene into a running world: the choice of language, the
 * loading page, the scene picked for the stored world, and the counts of starts and login days.
 * Tests put stored values in place before `ready`, which carries the game through the loading page
 * into its world, and then read the manager, the current scene and the stores. What belongs to the
 * boot itself has to be checked before `ready`.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/loading/LoadingPanel.h"
#include "state/GameManager.h"
#include "state/GlobalDataManager.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Needs no running game: the choice depends only on the two arguments.
TEST(GameManagerLanguage, TheStoredChoiceOverridesTheSystemsLanguage) {
    const struct {
        const char* locale;
        int stored;
        Language shown;
    } cases[] = {
        {"pt_BR", -1, Language::English},
        {"ja_JP", -1, Language::Japanese},
        {"zh_TW", -1, Language::ChineseTraditional},
        {"zh_CN", -1, Language::Chinese},
        {"en_US", 3, Language::Japanese},
        {"ja_JP", 7, Language::Japanese},
        {"de_DE", 4, Language::Korean},
        {"", -1, Language::English},
    };
    // With -1 stored the locale decides, and pt_BR or an empty locale ends up as English. A stored
    // 3 gives Japanese even on en_US, while a stored 7 leaves ja_JP in charge.
    for (const auto& [locale, stored, shown] : cases) {
        EXPECT_EQ(GameManager::ChooseLanguage(locale, stored), shown) << locale << " " << stored;
    }
}

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, BootsIntoTheStoredWorldBehindTheLoadingPage) {
    options.engine.locale = "pt_BR";
    Reopen();
    Do("wait 0.5");
    EXPECT_TRUE(GameManager::Instance().isLoadingScene());
    EXPECT_FALSE(GameManager::Instance().IsWorldRunning());
    // Two languages are kept apart: the manager settles on English for this locale, while the
    // global data still reports Portuguese.
    EXPECT_EQ(GameManager::currentLanguage.Value(), Language::English);
    EXPECT_EQ(GlobalDataManager::Instance().CurrentLanguage.Value(), Language::Portugues);

    // The page comes after a second, and lets the scene in once its bar is nearly full: about 3.9 s later.
    Do("wait 1");
    const Ref<LoadingPanel> page = VoUIPage::GetPage<LoadingPanel>();
    ASSERT_TRUE(page);
    EXPECT_GT(page->Fill(), 0);
    EXPECT_LT(page->Fill(), LoadingPanel::kReleaseFill);
    // The bar is still below the release mark, so the boot scene has not been replaced yet.
    EXPECT_EQ(Scenes::CurrentName(), "boot");

    Do("ready");
    // One second before the page and 116 / 30, about 3.87 s, behind it make about 4.87 s in all.
    EXPECT_NEAR(Time::Elapsed(), 1 + 116 / 30.0, 0.15);
    EXPECT_EQ(Scenes::CurrentName(), "mainScene1");
    const GameManager& manager = GameManager::Instance();
    EXPECT_TRUE(manager.IsWorldRunning());
    EXPECT_FALSE(manager.isLoadingScene());
    EXPECT_EQ(manager.gameState(), GameState::Play);
    EXPECT_EQ(manager.appOpenCount(), 1);
    EXPECT_EQ(manager.appInterCount(), 1);
    EXPECT_EQ(manager.signCount(), 1);
    EXPECT_EQ(State("world"), 1);
    EXPECT_EQ(Ptr(Do("state").Find("loading"))->ToString(), "false");
    // The state outlives the boot scene.
    ASSERT_TRUE(IGame::Current());
    EXPECT_EQ(Preferences::GetInt("Game_Loaing", 1), 1);
}

TEST_F(GameManagerTest, AnotherStoredWorldLoadsItsOwnScene) {
    // Only the copy in the save is changed, and that is the one the scene follows.
    Do("put save worldLevelKey 3\nready");
    EXPECT_EQ(Scenes::CurrentName(), "mainScene3");
}

TEST_F(GameManagerTest, TheLoadingPageShowsTheEveningOnTheWayIntoAnotherWorld) {
    // Two seconds in, the loading page is up and the world has not started, since the page lasts
    // from about 1 s to 4.9 s.
    Do("put save worldLevelKey 2\nput pref Game_WorldLevel 2\nwait 2");
    EXPECT_EQ(Preferences::GetInt("Game_Loaing"), 2);
    Do("expect visible bg2\nexpect text 400%");
}

TEST_F(GameManagerTest, AStoredWorldThatDoesNotExistGivesWayToTheNearest) {
    Do("put save worldLevelKey 40\nput pref Game_WorldLevel 40\nready");
    EXPECT_EQ(Scenes::CurrentName(), "mainScene9");
    EXPECT_EQ(State("world"), 9) << "the second copy of the world, which the economy reads, agrees";
    // The impossible value is mended, but it is also reported as an error.
    EXPECT_GT(State("errors"), 0);
}

TEST_F(GameManagerTest, OnlyTheLatestRequestForAWorldLoads) {
    Do("ready");
    GameManager& manager = GameManager::Instance();
    manager.LoadSceneBySceneName("mainScene2");
    Do("wait 0.5");
    // The old world runs on while the request waits.
    EXPECT_TRUE(manager.IsWorldRunning());
    // A request waits about a second before the old world is left. The first one would be due at
    // 1.0 s, yet the world still runs at 1.4 s; the second, made at 0.5 s, has taken effect by 1.6
    // s.
    manager.LoadSceneBySceneName("mainScene3");
    Do("wait 0.9");
    EXPECT_TRUE(manager.IsWorldRunning());
    Do("wait 0.2");
    EXPECT_FALSE(manager.IsWorldRunning());
    EXPECT_TRUE(VoUIPage::GetPage<LoadingPanel>());
    Do("ready");
    EXPECT_EQ(Scenes::CurrentName(), "mainScene3");
    EXPECT_TRUE(manager.IsWorldRunning());
    // Going to another world does not count as another start of the game.
    EXPECT_EQ(manager.appInterCount(), 1);
}

TEST_F(GameManagerTest, CountsStartsAndLoginDays) {
    // Plays an earlier start on the same day in a run of its own, whose stored counts the start
    // below continues.
    ASSERT_TRUE(RunApart("ready\nquit"));
    Do("ready");
    EXPECT_EQ(GameManager::Instance().appOpenCount(), 2);
    EXPECT_EQ(GameManager::Instance().appInterCount(), 2);
    // A second start on the same day raises the start counts but not the login days.
    EXPECT_EQ(GameManager::Instance().signCount(), 1);
    EXPECT_FALSE(GameManager::Instance().isFirstLoadToday);
    EXPECT_EQ(IGame::daysLogin, 1);
    EXPECT_EQ(IGame::AwakeNumber, 2);
}

TEST_F(GameManagerTest, ALaterDayIsAddedToTheLoginDays) {
    ASSERT_TRUE(RunApart("ready\nquit"));
    // The clock is part of the options, so the game is reopened to start on the next day.
    options.engine.clock = options.engine.clock->AddDays(1);
    Reopen();
    Do("ready");
    EXPECT_EQ(GameManager::Instance().signCount(), 2);
    EXPECT_TRUE(GameManager::Instance().isFirstLoadToday);
    EXPECT_EQ(IGame::daysLogin, 2);
    EXPECT_TRUE(IGame::isSpacing);
}

TEST_F(GameManagerTest, LeavingBeforeTheFirstWorldStoresNothing) {
    Do("put pref Game_Space \"2026-01-05 08:00:00\"\nput pref Game_GameTime 30\nwait 0.5\naway 60");
    // The stored 30 plus the half second waited; the 60 s away are not added.
    EXPECT_NEAR(IGame::gameTime, 30.5, 0.1);
    // The time has moved on in memory, but the stored value stays as it was put, because no world
    // has run yet.
    EXPECT_EQ(Preferences::GetFloat("Game_GameTime"), 30);
    EXPECT_FALSE(SaveFile::Exists(SaveKey::appInterCountKey));
    Do("ready");
    EXPECT_TRUE(GameManager::Instance().IsWorldRunning());
}

TEST_F(GameManagerTest, GrantAddsToTheBalances) {
    // Refused with an error while no world is running.
    EXPECT_NE(ErrorOf("grant coins 5"), "");
    Do("ready");
    const double coins = State("coins");
    const double gems = State("gems");
    Do("grant coins 500\ngrant gems 7\ngrant coins -120");
    // 500 granted and 120 taken off again leave 380 more.
    EXPECT_EQ(State("coins"), coins + 380);
    EXPECT_EQ(State("gems"), gems + 7);
    // Takes off far more than there is; the balance stops at zero and does not go negative.
    Do("grant coins -1e12");
    EXPECT_EQ(State("coins"), 0);
}

}  // namespace
}  // namespace fm
