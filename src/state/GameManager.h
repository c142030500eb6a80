#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Observable.h"
#include "foundation/MonoSingleton.h"
#include "state/config/GameDataManager.h"

namespace fm {

// TODO(boot)
class GameManager : public MonoSingleton<GameManager> {
public:
    static inline Observable<Language> currentLanguage{Language::English};

    static std::string GetCurrentLanguageText(std::string_view id) {
        return GameDataManager::Instance().GetShownText(id, currentLanguage.Value());
    }
};

}  // namespace fm
