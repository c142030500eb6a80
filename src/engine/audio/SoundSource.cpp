/*
 * Holds the state of a source's play, while the audio system counts its time and stops it at the
 * end. `Play` marks the beginning and signs up with the system; the other calls only change flags
 * that it reads later.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Schema.h"

namespace fm {

void SoundSource::Describe(Schema& schema) {
    schema.Field("clip", &SoundSource::clip);
    schema.Field("volume", &SoundSource::volume);
    schema.Field("pitch", &SoundSource::pitch);
    schema.Field("mute", &SoundSource::mute);
    schema.Field("loop", &SoundSource::loop);
    schema.Field("playOnActivation", &SoundSource::playOnActivation);
    schema.Field("spatialBlend", &SoundSource::spatialBlend);
    schema.Field("minDistance", &SoundSource::minDistance);
    schema.Field("maxDistance", &SoundSource::maxDistance);
}

void SoundSource::Play() {
    // Not `IsRunning`: a creation hook may play a neighbour whose own hooks are still to come.
    if (!clip || !IsEnabled() || !node->IsActiveInHierarchy()) return;
    // Remembers which clip was started, so that assigning another to `clip` ends the play.
    started_ = clip;
    paused_ = false;
    // Must come before `Follow`, which records the count; the entry of an earlier play no longer
    // matches and is dropped.
    ++playCount_;
    SystemOf<AudioSystem>().Follow(*this);
}

void SoundSource::Stop() {
    started_ = {};
    paused_ = false;
}

void SoundSource::Pause() {
    // Pausing a silent source leaves no mark.
    paused_ = HasStarted();
}

void SoundSource::Resume() {
    paused_ = false;
}

void SoundSource::OnEnable() {
    if (playOnActivation) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

}  // namespace fm
