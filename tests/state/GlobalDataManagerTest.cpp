/*
 * Restarts the engine under a series of system locales and reads which language the game settles
 * on, then stores a language and initialises the manager again to see the stored one win.
 */
#include "engine/storage/SaveFile.h"
#include "state/GlobalDataManager.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using GlobalDataManagerTest = EngineTest;

TEST_F(GlobalDataManagerTest, TheLanguageIsTheStoredOneOrElseTheSystems) {
    // The script or the region decides between the two forms of Chinese, and kok_IN must not be
    // taken for Korean because of its first two letters.
    const std::pair<const char*, Language> cases[] = {{"zh_CN.UTF-8", Language::Chinese},
                                                      {"zh-Hant-HK", Language::ChineseTraditional},
                                                      {"zh_TW", Language::ChineseTraditional},
                                                      {"ja", Language::Japanese},
                                                      {"pt_BR", Language::Portugues},
                                                      {"kok_IN", Language::English},
                                                      {"", Language::English}};
    for (const auto& [locale, language] : cases) {
        EngineOptions options = DefaultOptions();
        options.locale = locale;
        Restart(options);
        const auto& current = GlobalDataManager::Instance().CurrentLanguage;
        RunFrames();
        EXPECT_EQ(current.Value(), language) << locale;
    }
    SaveFile::Save("CurrentLanguage", Language::Korean);
    // The engine is not restarted here, so Init itself has to read the save again.
    GlobalDataManager::Instance().Init();
    EXPECT_EQ(GlobalDataManager::Instance().CurrentLanguage.Value(), Language::Korean);
}

}  // namespace
}  // namespace fm
