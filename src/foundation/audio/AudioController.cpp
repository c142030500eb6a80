/*
 * Two paths lead to sound here. An effect goes from its name through a per-name count and a clip
 * cache to a source borrowed from an idle list, and routines give the count and the source back
 * after the clip's length. Music has one source of its own, and a track asked for by name is first
 * checked against the current one. Both paths pass their volume through the switch, whose value is
 * loaded at creation and handed on to `AudioMgr`.
 */
#include "foundation/audio/AudioController.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/save/SaveKey.h"
#include "state/GlobalDataManager.h"

namespace fm {
namespace {

constexpr float kLowestRandomPitch = 0.9f;
constexpr float kHighestRandomPitch = 1.1f;

}  // namespace

void AudioController::OnCreate() {
    node->KeepAcrossLoads();
    InitAudioSwitch();
}

void AudioController::InitAudioSwitch() {
    isAudioSwitchOn.Set(SaveFile::Load(SaveKey::audioSwitchKey, true));
    // Passed on with saving, so the value loaded here replaces the two that `AudioMgr` keeps in
    // its own preferences.
    PassSwitchOn(true);
}

void AudioController::SetAudioSwitch(bool isOn, bool save) {
    // Set first, because `Audible` reads it for the two volumes below.
    isAudioSwitchOn.Set(isOn);
    if (BGMAudioSource) BGMAudioSource->volume = Audible(1);
    if (LastAudioSource) LastAudioSource->volume = Audible(1);
    if (save) SaveData();
    PassSwitchOn(save);
}

void AudioController::SaveData() {
    SaveFile::Save(SaveKey::audioSwitchKey, isAudioSwitchOn.Value());
}

void AudioController::PassSwitchOn(bool save) const {
    if (const Ref<AudioMgr> pooled = AudioMgr::Current()) pooled->Switch(isAudioSwitchOn.Value(), save);
}

void AudioController::SoundPlay(AudioName name, float volume, bool isRandomSpeed) {
    SoundPlay(NameOf(name), volume, isRandomSpeed);
}

void AudioController::SoundPlay(std::string_view name, float volume, bool isRandomSpeed) {
    if (!GlobalDataManager::Instance().AudioPlay.Value()) return;
    int& count = AudioDictionary.try_emplace(std::string(name), 1).first->second;
    // The count starts at 1, so the first play raises it to 2 and the tenth to 11; an eleventh
    // finds 11 > 10 and is dropped, until a routine has lowered the count.
    if (count > MaxAudioCount) return;
    const Sound clip = GetResAudioClip(name);
    if (!clip) return;

    // Counted only once there is a clip, since the clip's length decides when the count is given
    // back.
    ++count;
    // The key is copied because `name` is only a view, which may be gone when the routine runs.
    Routine::After(this, clip.Length(), [this, key = std::string(name)] { ReleaseCount(key); });
    PlayClip(clip, volume, isRandomSpeed ? Random::Decoration().Range(kLowestRandomPitch, kHighestRandomPitch) : 1);
}

void AudioController::ReleaseCount(const std::string& name) {
    const auto entry = AudioDictionary.find(name);
    if (entry == AudioDictionary.end()) return;
    if (--entry->second <= 0) AudioDictionary.erase(entry);
}

void AudioController::PlayClip(Sound clip, float volume, float pitch) {
    if (!clip) return;
    const Ref<SoundSource> source = TakeIdleSource();
    Routine::After(this, clip.Length(), [this, source] {
        source->Stop();
        source->clip = {};
        if (!leisureAudioSourceLst.Contains(source)) leisureAudioSourceLst.push_back(source);
    });
    source->volume = Audible(volume);
    source->clip = clip;
    source->pitch = pitch;
    source->Play();
    LastAudioSource = source;
}

Ref<SoundSource> AudioController::TakeIdleSource() {
    // A source is added only when none is idle, so a burst of three effects leaves three sources
    // for later ones to share.
    if (leisureAudioSourceLst.empty()) return node->Add<SoundSource>();
    const Ref<SoundSource> source = leisureAudioSourceLst.front();
    leisureAudioSourceLst.RemoveAt(0);
    return source;
}

void AudioController::SoundPause() {
    if (LastAudioSource) LastAudioSource->Pause();
}

void AudioController::SoundAllPause() {
    for (const Ref<SoundSource>& source : Node::FindComponents<SoundSource>()) source->Pause();
}

void AudioController::BGMPlay(AudioName name, float volume) {
    PlayBGMAudioClip(ChangeTrack(NameOf(name)), volume, true);
}

float AudioController::NoLoopBGMPlay(std::string_view name) {
    const Sound clip = ChangeTrack(name);
    PlayBGMAudioClip(clip, 1, false);
    return clip.Length();
}

Sound AudioController::ChangeTrack(std::string_view name) {
    // The empty clip makes `PlayBGMAudioClip` return at once, so the current track plays on
    // undisturbed.
    if (name == curAudioName) return {};
    curAudioName = name;
    BGMStop();
    return GetResAudioClip(name);
}

void AudioController::PlayBGMAudioClip(Sound clip, float volume, bool isloop) {
    if (!clip) return;
    if (!BGMAudioSource) BGMAudioSource = node->Add<SoundSource>();
    BGMAudioSource->clip = clip;
    BGMAudioSource->volume = Audible(volume);
    // Set at each start, as looped and single tracks share this source.
    BGMAudioSource->loop = isloop;
    BGMAudioSource->pitch = 1;
    BGMAudioSource->Play();
}

void AudioController::BGMStop() {
    if (!BGMAudioSource) return;
    BGMAudioSource->clip = {};
    BGMAudioSource->Stop();
}

void AudioController::BGMPause() {
    if (BGMAudioSource) BGMAudioSource->Pause();
}

void AudioController::BGMReplay() {
    if (BGMAudioSource) BGMAudioSource->Resume();
}

void AudioController::BGMSetVolume(float volume) {
    if (BGMAudioSource) BGMAudioSource->volume = Audible(volume);
}

Sound AudioController::GetResAudioClip(std::string_view name) {
    // A name without a clip is stored too, as an empty `Sound`, so asking again does not search
    // again.
    const auto [entry, isNew] = audioClipDic.try_emplace(std::string(name));
    if (isNew) entry->second = Sound::Find(std::string(ResourcePath).append(name));
    return entry->second;
}

Sound AudioController::GetAudioClip(std::string_view name, eResType type) {
    return type == eResType::CLIP ? GetResAudioClip(name) : Sound();
}

Subscription AudioController::GetAbAudioClip() {
    return Routine::After(this, 0, [] {});
}

}  // namespace fm
