/*
 * Moves the time of each followed play, drops the plays that are over and tells the remaining
 * voices how to sound. A play comes in through `Follow`, stays at its beginning for its first step
 * and gets its voice at the end of that step. Time is counted here and not on the device, so a
 * source ends at the same moment without one. `UpdateVoices` reads the sources directly, so both
 * of its callers remove finished plays first.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace fm {
namespace {

float PitchOf(const SoundSource& source) {
    return std::clamp(source.pitch, 0.1f, 4.0f);
}

float Nearness(const SoundSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    // Both ends are handled above, so the divisor is above zero here. From 2 to 10, a distance of
    // 4 gives 6 / 8 = 0.75.
    return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
}

}  // namespace

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    SystemOf<AudioSystem>().SetDevice(std::move(device));
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The voices must go before their device, which has to outlive them. The plays themselves keep
    // their positions.
    for (Playback& playback : playbacks_) playback.voice.reset();
    device_ = std::move(device);
}

void AudioSystem::Follow(SoundSource& source) {
    playbacks_.push_back({&source, source.playCount_});
}

void AudioSystem::Step() {
    for (Playback& playback : playbacks_) {
        // After a change of clip, `started_` still holds the old one. Clearing it keeps the play
        // from coming back to life if the old clip is put back.
        if (playback.source && !playback.source->HasStarted()) playback.source->Stop();
        if (!IsOver(playback)) Advance(playback);
    }
    // `Advance` may just have stopped a source, so this comes after it and before any voice is
    // made.
    std::erase_if(playbacks_, IsOver);
    for (Playback& playback : playbacks_) {
        if (playback.isNew && device_) playback.voice = device_->MakeVoice(playback.source->clip);
        playback.isNew = false;
    }
    UpdateVoices(false);
}

void AudioSystem::OnPause(bool paused) {
    std::erase_if(playbacks_, IsOver);
    UpdateVoices(paused);
}

bool AudioSystem::IsOver(const Playback& playback) {
    // Playing a source again adds a second entry for it; the older one is known by its outdated
    // count.
    return !playback.source || !playback.source->HasStarted() || playback.source->playCount_ != playback.playCount;
}

void AudioSystem::Advance(Playback& playback) {
    SoundSource& source = *playback.source;
    if (playback.isNew || source.paused_) return;
    playback.position += Time::Delta() * PitchOf(source);
    if (playback.position < source.clip.Length()) return;
    if (source.loop) {
        // Keeps the overshoot, so that loops stay in time: with a length of 2, a position of 2.03
        // becomes 0.03.
        playback.position = std::fmod(playback.position, source.clip.Length());
    } else {
        source.Stop();
    }
}

void AudioSystem::UpdateVoices(bool paused) {
    for (const Playback& playback : playbacks_) {
        if (!playback.voice) continue;
        VoiceSettings settings = SettingsOf(*playback.source);
        settings.paused |= paused;
        playback.voice->Update(settings);
    }
}

VoiceSettings AudioSystem::SettingsOf(const SoundSource& source) const {
    VoiceSettings settings{source.mute ? 0 : Clamp01(source.volume), PitchOf(source), 0, source.loop, source.paused_};
    if (source.spatialBlend <= 0) return settings;

    const Ref<Node> ear = listeners.empty() ? nullptr : listeners.back()->node;
    const Vec3 offset = source.node->Position() - (ear ? ear->Position() : Vec3());
    // Half blended, a nearness of 0.4 leaves 0.7 of the gain.
    settings.gain *= Lerp(1.0f, Nearness(source, glm::length(offset)), source.spatialBlend);
    // By how far to the side it is and not by its direction, so that a sound passing the ear does not jump across.
    const float side = glm::dot(offset, ear ? ear->Right() : kRight) / std::max(source.maxDistance, 0.001f);
    settings.pan = std::clamp(side, -1.0f, 1.0f) * Clamp01(source.spatialBlend);
    return settings;
}

}  // namespace fm
