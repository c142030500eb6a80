/*
 * Drives three kinds of scene sound through the sound source on their node. Each gets its source
 * on creation and then subscribes to the shared sound switch, which acts on the volume alone: a
 * sound that is switched off goes on running in silence, so loops, pauses and lifetimes keep their
 * timing. The two kinds that take a source from the scene look for its clip at the start and log
 * an error if there is none.
 */
#include "foundation/audio/SceneSounds.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "foundation/audio/AudioController.h"

namespace fm {
namespace {

constexpr float kIntervalSeconds = 4;

// The one switch that the three components share.
Observable<bool>& SoundSwitch() {
    return AudioController::Instance().isAudioSwitchOn;
}

void LogIfClipless(const SoundSource& source) {
    if (!source.clip) Log::Error("The sound source of {} has no clip", source.node->Path());
}

}  // namespace

void Static3DAudio::Describe(Schema& schema) {
    schema.Field("clipName", &Static3DAudio::clipName);
    schema.Field("volume", &Static3DAudio::volume);
    schema.Field("maxDistance", &Static3DAudio::maxDistance);
}

void Static3DAudio::OnCreate() {
    _audioClip = AudioController::Instance().GetResAudioClip(clipName);
    if (!_audioClip) Log::Error("There is no sound \"{}\" for {}", clipName, node->Path());
    _audioSource = node->Add<SoundSource>();
    _audioSource->spatialBlend = 1;
    _audioSource->minDistance = 0;
    _audioSource->maxDistance = maxDistance;
    _audioSource->loop = true;
    _audioSource->playOnActivation = true;
    _audioSource->volume = volume;
    // Without a clip the source is still set up and still follows the switch, but it is not
    // started.
    if (_audioClip) {
        _audioSource->clip = _audioClip;
        _audioSource->Play();
    }
    // Comes after the volume is set, so that the switch has the last word on it.
    SoundSwitch().Subscribe(this, &Static3DAudio::OnAudioSwitchValueChange);
}

void Static3DAudio::OnAudioSwitchValueChange(bool isOn) {
    // Goes back to the volume set in the scene, whereas the other two components go back to 1.
    if (_audioSource) _audioSource->volume = isOn ? volume : 0;
}

void AudioInterval::OnCreate() {
    audioSource = node->GetOrAdd<SoundSource>();
    SoundSwitch().Subscribe(this, &AudioInterval::OnAudioSwitchValueChange);
}

void AudioInterval::OnStart() {
    LogIfClipless(*audioSource);
    audioSource->loop = false;
    audioSource->playOnActivation = false;
    audioSource->Play();
}

void AudioInterval::OnUpdate() {
    if (audioSource->IsPlaying()) return;
    // Reached only while the source is silent, so the length of the clip does not count towards
    // the pause. With frames of 0.5 seconds, eight silent frames make 4.0, which is not yet more
    // than the interval; the ninth starts the clip again.
    count += Time::Delta();
    if (count <= kIntervalSeconds) return;
    count = 0;
    audioSource->Play();
}

void AudioInterval::OnAudioSwitchValueChange(bool isOn) {
    audioSource->volume = isOn ? 1 : 0;
}

void AudioScenePosition::Describe(Schema& schema) {
    schema.Field("destory", &AudioScenePosition::destory);
}

void AudioScenePosition::OnCreate() {
    audioSource = node->GetOrAdd<SoundSource>();
    SoundSwitch().Subscribe(this, &AudioScenePosition::OnAudioSwitchValueChange);
}

void AudioScenePosition::OnStart() {
    LogIfClipless(*audioSource);
    length = audioSource->clip.Length();
}

void AudioScenePosition::OnUpdate() {
    // The time does not run while `destory` is false. If it is set later, the node stays for a
    // full clip length from then on.
    if (!destory) return;
    count += Time::Delta();
    // The time is counted from the first update, whether or not the source is playing. A clip of
    // 1.5 seconds with frames of 0.5 ends the node in the fourth frame, at 2.0.
    if (count > length) node->Destroy();
}

void AudioScenePosition::OnAudioSwitchValueChange(bool isOn) {
    audioSource->volume = isOn ? 1 : 0;
}

}  // namespace fm
