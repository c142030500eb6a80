/*
 * Loads a table of one text into GameDataManager and reads it by id and language. A missing text
 * or translation gives an empty string, and Language::None stands for the language that
 * GlobalDataManager holds at the time of the call.
 */
#include "state/GlobalDataManager.h"
#include "state/config/GameDataManager.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using GameDataManagerTest = EngineTest;

TEST_F(GameDataManagerTest, GivesATextInOneLanguageWithNoFallback) {
    WriteAsset("texts/texts.csv", "id,english,chinese,tradeChinese,japanese,korean\n7,Good\\nmorning,c,t,,k\n");
    GameDataManager& data = GameDataManager::Instance();
    data.Init();

    EXPECT_EQ(data.GetText("7", Language::English), "Good\\nmorning");
    // The file holds a backslash and an n, which only the shown text turns into a line break.
    EXPECT_EQ(data.GetShownText("7", Language::English), "Good\nmorning");
    EXPECT_EQ(data.GetText("7", Language::Japanese), "");
    EXPECT_EQ(data.GetText("8", Language::English), "");

    GlobalDataManager::Instance().CurrentLanguage.Set(Language::Korean);
    EXPECT_EQ(data.GetText("7", Language::None), "k");
    GlobalDataManager::Instance().CurrentLanguage.Set(Language::Portugues);
    EXPECT_EQ(data.GetText("7", Language::None), "");
}

}  // namespace
}  // namespace fm
