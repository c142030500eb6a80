#pragma once

#include <memory>

#include "engine/audio/Sound.h"

namespace fm {

/// How a voice is to sound from now on.
struct VoiceSettings {
    /// From 0 to 1, with distance and muting taken into account.
    float gain = 1;
    float pitch = 1;
    /// From -1 for the left to 1 for the right.
    float pan = 0;
    bool loop = false;
    bool paused = false;
};

/// One sound on its way to the speakers. It ends when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    /// Called once a frame and at a pause of the game. The first call starts the sound.
    virtual void Update(const VoiceSettings& settings) = 0;
};

/// What the host offers for making sound. The engine runs the same without one.
class AudioDevice {
public:
    /// Gives the running engine its device. Null stands for none.
    static void Install(std::unique_ptr<AudioDevice> device);

    virtual ~AudioDevice() = default;

    /// Null if the device has no voice to spare. The device outlives its voices.
    virtual std::unique_ptr<Voice> MakeVoice(const Sound& sound) = 0;
};

}  // namespace fm
