/*
 * Loads the tables and looks up texts by id, in the player's language when none is named.
 */
#include "state/config/GameDataManager.h"

#include "engine/core/Strings.h"
#include "state/GlobalDataManager.h"

namespace fm {

void GameDataManager::Init() {
    // Call this before anyone keeps a row: a second call replaces the tables and leaves such
    // pointers dangling.
    gameData = AllConfigInfo::Load();
}

std::string GameDataManager::GetText(std::string_view id, Language language) const {
    if (language == Language::None) language = GlobalDataManager::Instance().CurrentLanguage.Value();
    const Ptr<const TextConfig> row = GetTextConfigure(id);
    return row ? std::string(row->In(language)) : std::string();
}

std::string GameDataManager::GetShownText(std::string_view id, Language language) const {
    return ReplaceAll(GetText(id, language), "\\n", "\n");
}

}  // namespace fm
