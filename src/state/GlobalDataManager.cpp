/*
 * Fills the language, audio and vibration observables from the save file when the object starts,
 * with the locale's language and two switched-on settings as the defaults.
 */
#include "state/GlobalDataManager.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/DataKey.h"
#include "state/SystemLanguage.h"

namespace fm {

void GlobalDataManager::OnStart() {
    node->KeepAcrossLoads();
    Init();
}

void GlobalDataManager::Init() {
    CurrentLanguage.Set(SaveFile::Load(DataKey::language, LanguageOfLocale(Engine::Current().Options().locale)));
    AudioPlay.Set(SaveFile::Load(DataKey::audio, true));
    VibratePlay.Set(SaveFile::Load(DataKey::vibrate, true));
}

}  // namespace fm
