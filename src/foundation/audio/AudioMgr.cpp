/*
 * Fills a pool of copies for each sound name at creation, under one root node that outlasts scene
 * loads, and plays, pauses and stops sounds by picking copies from it. Calls by name go through
 * `CopiesNamed`, which logs an unknown one and gives an empty list, so that callers need no null
 * check; calls for all effects or all music go through `CopiesOfKind`. The two switches are read
 * by a copy when it plays, and pushed to the existing copies when they change.
 */
#include "foundation/audio/AudioMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioControllerNew.h"
#include "foundation/audio/PathAudioPrefab.h"

namespace fm {

void AudioMgr::OnCreate() {
    // Asked before the base's `OnCreate`, which would put this one in the place of the first.
    if (Current()) return Destroy();
    SceneSingleton::OnCreate();
    node->KeepAcrossLoads();
    switchAudio = Preferences::GetInt(keyAudio, 1) != 0;
    switchBgm = Preferences::GetInt(keyBgm, 1) != 0;
    rootAudio = Node::Create("RootAudio");
    rootAudio->KeepAcrossLoads();
    for (const auto& [name, path] : PathAudioPrefab::Path()) MakeCopies(name);
}

void AudioMgr::Pool(const List<std::string_view>& audioNames) {
    for (std::string_view name : audioNames) MakeCopies(name);
}

void AudioMgr::MakeCopies(std::string_view audioName) {
    const Ptr<const std::string> path = PathAudioPrefab::Path().Find(audioName);
    const Template source = path ? Template::Find(*path) : Template();
    const Ref<AudioControllerNew> settings = source ? source.Prototype().Get<AudioControllerNew>() : nullptr;
    if (!settings) return Log::Error("There is no sound template \"{}\" with an AudioControllerNew", audioName);
    if (!settings->audioSource) return Log::Error("The sound template \"{}\" has no audio source", audioName);
    // Copies are added to those already there: with a `poolNumber` of 3, naming a pooled sound
    // again through `Pool` makes 6. With 0 no entry is made, and `Play` logs the name as having no
    // pool.
    for (int i = 0; i < settings->poolNumber; ++i) {
        audios[std::string(audioName)].push_back(source.Instantiate(rootAudio)->Get<AudioControllerNew>());
    }
}

void AudioMgr::Play(std::string_view audioName, Vec3 position) {
    const Copies& copies = CopiesNamed(audioName);
    // `front` below needs at least one copy.
    if (copies.empty()) return;
    const auto idle = std::ranges::find_if(copies, [](const auto& copy) { return !copy->IsPlaying(); });
    const Ref<AudioControllerNew> copy = idle == copies.end() ? copies.front() : *idle;
    copy->node->SetPosition(position);
    copy->Play();
}

void AudioMgr::MuteAudio(bool on, bool save) {
    switchAudio = on;
    if (save) Preferences::SetInt(keyAudio, on ? 1 : 0);
    // The copies are muted, not stopped, so a sound runs on unheard and can be heard again before
    // its end.
    for (const auto& copy : CopiesOfKind(false)) copy->SetMute(!on);
}

void AudioMgr::MuteBGM(bool on, bool save) {
    switchBgm = on;
    if (save) Preferences::SetInt(keyBgm, on ? 1 : 0);
    for (const auto& copy : CopiesOfKind(true)) copy->SetMute(!on);
}

void AudioMgr::Switch(bool on, bool save) {
    MuteAudio(on, save);
    MuteBGM(on, save);
}

void AudioMgr::Stop(std::string_view audioName) {
    for (const auto& copy : CopiesNamed(audioName)) {
        if (copy->IsPlaying()) copy->Stop();
    }
}

void AudioMgr::Pause(std::string_view audioName) {
    for (const auto& copy : CopiesNamed(audioName)) {
        // A copy that is not sounding must not be marked as paused, or `UnPause` would later pick
        // it up as well.
        if (copy->IsPlaying()) copy->Pause();
    }
}

void AudioMgr::UnPause(std::string_view audioName) {
    for (const auto& copy : CopiesNamed(audioName)) {
        if (copy->IsPause()) copy->UnPause();
    }
}

void AudioMgr::StopAudio() {
    for (const auto& copy : CopiesOfKind(false)) copy->Stop();
}

void AudioMgr::StopBgm() {
    for (const auto& copy : CopiesOfKind(true)) copy->Stop();
}

const AudioMgr::Copies& AudioMgr::CopiesNamed(std::string_view audioName) const {
    static const Copies kNone;
    if (const auto found = audios.find(audioName); found != audios.end()) return found->second;
    Log::Error("There is no pool of the sound \"{}\"", audioName);
    return kNone;
}

AudioMgr::Copies AudioMgr::CopiesOfKind(bool bgm) const {
    Copies found;
    for (const auto& [name, copies] : audios) {
        for (const auto& copy : copies) {
            if (copy && copy->bgm == bgm) found.push_back(copy);
        }
    }
    return found;
}

}  // namespace fm
