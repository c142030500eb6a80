#pragma once

#include "engine/reactive/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class SoundSource;

/// Stands on each template of "AudioPrefab/", and plays its source under `AudioMgr`'s switches.
class AudioControllerNew : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SoundSource> audioSource;
    /// Music, as against an effect.
    bool bgm = false;
    /// How many copies of the template `AudioMgr` keeps.
    int poolNumber = 1;

    /// From the beginning. `action` runs once when the sound is neither playing nor paused any more.
    void Play(Action action = {});
    void Stop();
    void Pause();
    void UnPause();
    void FadeMax(float volume) { FadeTo(volume); }
    void FadeMin(float min) { FadeTo(min); }

    bool IsPlaying() const;
    bool IsPause() const { return isPause_; }
    bool IsMute() const;
    void SetMute(bool mute);
    float Volume() const;
    void SetVolume(float volume);

private:
    void WatchForEnd(const Action& action);
    void FadeTo(float volume);

    Tween tweenVolume;
    bool isPause_ = false;
};

}  // namespace fm
