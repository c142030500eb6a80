#pragma once

#include <string>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

// Sounds that a scene places. Each follows the sound switch from its creation on, so that not even its first frame is
// heard while the switch is off.

namespace fm {

class SoundSource;

/// A loop that is heard near its node, such as a river. It brings its own source.
class Static3DAudio : public Component {
public:
    static void Describe(Schema& schema);

    /// The clip is "Audio/" + this.
    std::string clipName;
    float volume = 1;
    float maxDistance = 1;

private:
    void OnCreate() override;
    void OnAudioSwitchValueChange(bool isOn);

    Ref<SoundSource> _audioSource;
    Sound _audioClip;
};

/// Plays its node's source again and again, with a silence of four seconds between.
class AudioInterval : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAudioSwitchValueChange(bool isOn);

    Ref<SoundSource> audioSource;
    /// The seconds of silence so far.
    float count = 0;
};

/// Removes its node once the clip of the node's source has had time to play. It does not start the source.
class AudioScenePosition : public Component {
public:
    static void Describe(Schema& schema);

    /// When false, the node stays.
    bool destory = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAudioSwitchValueChange(bool isOn);

    Ref<SoundSource> audioSource;
    float count = 0;
    float length = 0;
};

}  // namespace fm
