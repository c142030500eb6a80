/*
 * Drives one sound source for `AudioMgr`: each play takes its mute state from the manager's
 * switches and starts from the beginning. If the caller wants to know the end, the source is asked
 * at short intervals, with the pause flag telling a paused sound from a finished one.
 */
#include "foundation/audio/AudioControllerNew.h"

#include "engine/audio/SoundSource.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Schema.h"
#include "foundation/audio/AudioMgr.h"

namespace fm {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kWatchSeconds = 0.01f;

}  // namespace

void AudioControllerNew::Describe(Schema& schema) {
    schema.Field("audioSource", &AudioControllerNew::audioSource);
    schema.Field("bgm", &AudioControllerNew::bgm);
    schema.Field("poolNumber", &AudioControllerNew::poolNumber);
}

void AudioControllerNew::Play(Action action) {
    const AudioMgr& manager = AudioMgr::Instance();
    SetMute(!(bgm ? manager.switchBgm : manager.switchAudio));
    // A paused copy may be chosen; once it plays again, its end must be able to come.
    isPause_ = false;
    if (IsPlaying()) Stop();
    audioSource->Play();
    if (action) WatchForEnd(action);
}

void AudioControllerNew::WatchForEnd(const Action& action) {
    // The first check is made inside `Play`, so if the source did not start, `action` runs before
    // `Play` returns.
    if (!IsPlaying() && !IsPause()) return action();
    Routine::After(this, kWatchSeconds, [this, action] { WatchForEnd(action); });
}

void AudioControllerNew::Stop() {
    audioSource->Stop();
}

void AudioControllerNew::Pause() {
    isPause_ = true;
    audioSource->Pause();
}

void AudioControllerNew::UnPause() {
    isPause_ = false;
    audioSource->Resume();
}

void AudioControllerNew::FadeTo(float volume) {
    // Two tweens would both write the volume. The new one starts from the value reached, so a fade
    // from 1 to 0 that is reversed at 0.4 climbs from 0.4.
    tweenVolume.Kill();
    tweenVolume = Tween::Value(this, Volume(), volume, kFadeSeconds, [this](float value) { SetVolume(value); });
}

bool AudioControllerNew::IsPlaying() const {
    return audioSource->IsPlaying();
}

bool AudioControllerNew::IsMute() const {
    return audioSource->mute;
}

void AudioControllerNew::SetMute(bool mute) {
    audioSource->mute = mute;
}

float AudioControllerNew::Volume() const {
    return audioSource->volume;
}

void AudioControllerNew::SetVolume(float volume) {
    audioSource->volume = volume;
}

}  // namespace fm
