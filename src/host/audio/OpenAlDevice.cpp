#include "host/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "host/audio/OpenAlVoice.h"

namespace fm {
namespace {

/// Discards standard error while it lives. The system's sound libraries write there about each output that they lack.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice() {
        const Hush hush;
        device_ = alcOpenDevice(nullptr);
        // Reverb and the like are the engine's own, so no voice needs a send to an effect, which takes room in each.
        const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (device_) context_ = alcCreateContext(device_, attributes);
        if (!context_) return;
        alcMakeContextCurrent(context_);
        // The engine has already put the distance into each voice's gain.
        alDistanceModel(AL_NONE);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool IsOpen() const { return context_ != nullptr; }

    std::unique_ptr<Voice> MakeVoice(const Sound& sound) override {
        ALuint source = 0;
        alGenSources(1, &source);
        return alIsSource(source) ? std::make_unique<OpenAlVoice>(source, sound) : nullptr;
    }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto device = std::make_unique<OpenAlDevice>();
    return device->IsOpen() ? std::move(device) : nullptr;
}

}  // namespace fm
