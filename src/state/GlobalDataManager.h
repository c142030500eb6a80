#pragma once

#include "engine/reactive/Observable.h"
#include "foundation/MonoSingleton.h"
#include "state/config/Language.h"

namespace fm {

/// Three settings from the save file, read when it starts. It lasts for the whole run.
class GlobalDataManager : public MonoSingleton<GlobalDataManager> {
public:
    /// The language of a text that is asked for in `Language::None`. It may be one that has no texts.
    Observable<Language> CurrentLanguage{Language::English};
    /// While false, no effect plays at all. The player's switch is `AudioController`'s.
    Observable<bool> AudioPlay{true};
    Observable<bool> VibratePlay{true};

    void Init();

private:
    void OnStart() override;
};

}  // namespace fm
