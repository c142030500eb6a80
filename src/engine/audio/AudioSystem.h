#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace fm {

class SoundListener;
class SoundSource;

/// Keeps the time of every playing source, and tells the device, if there is one, how each is to sound.
class AudioSystem : public System {
public:
    AudioSystem() : System(Phase::Audio) {}

    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Follows the play that the source has just begun.
    void Follow(SoundSource& source);

    void Step() override;
    void OnPause(bool paused) override;

    /// In the order in which they were enabled.
    List<Ref<SoundListener>> listeners;

private:
    /// One play of a source that the system follows, and its voice on the device.
    struct Playback {
        Ref<SoundSource> source;
        int playCount = 0;
        /// Seconds into the clip.
        double position = 0;
        /// A play reaches the device at the end of its frame, with the fields that its source has by then.
        bool isNew = true;
        std::unique_ptr<Voice> voice;
    };

    static bool IsOver(const Playback& playback);
    static void Advance(Playback& playback);
    void UpdateVoices(bool paused);
    VoiceSettings SettingsOf(const SoundSource& source) const;

    std::unique_ptr<AudioDevice> device_;
    std::vector<Playback> playbacks_;
};

}  // namespace fm
