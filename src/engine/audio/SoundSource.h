#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace fm {

/// Plays one sound at a time. Its fields may change while it plays. It keeps its own time, so it behaves the same
/// when it is muted or there is no device. It stops when it is disabled or its clip is changed.
class SoundSource : public Component {
public:
    static void Describe(Schema& schema);

    Sound clip;
    /// From 0 to 1.
    float volume = 1;
    /// The speed of playing: 2 is an octave up and half as long.
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    /// Plays each time it begins to run.
    bool playOnActivation = false;
    /// From 0, heard alike everywhere, to 1, heard from its node's place.
    float spatialBlend = 0;
    /// A placed sound is at its full volume up to `minDistance` from the listener and fades evenly to nothing at
    /// `maxDistance`.
    float minDistance = 0;
    float maxDistance = 10;

    /// From the beginning. Does nothing without a clip, or while the component is not running.
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where `Pause` held it.
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return HasStarted() && !paused_; }

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;
    bool HasStarted() const { return started_ && started_ == clip; }

    Sound started_;
    /// Tells one play from the next.
    int playCount_ = 0;
    bool paused_ = false;
};

}  // namespace fm
