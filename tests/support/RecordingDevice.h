#pragma once

#include <list>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/List.h"

namespace fm {

/// An audio device that only notes what it is asked to play.
class RecordingDevice : public AudioDevice {
public:
    struct Played {
        std::string path;
        VoiceSettings settings;
    };

    /// Gives the running engine a new one.
    static RecordingDevice& Install() {
        auto device = std::make_unique<RecordingDevice>();
        RecordingDevice& installed = *device;
        AudioDevice::Install(std::move(device));
        return installed;
    }

    std::unique_ptr<Voice> MakeVoice(const Sound& sound) override {
        return std::make_unique<NotedVoice>(*this, sound.Path());
    }

    /// The voices that exist now, oldest first.
    std::list<Played> voices;
    /// The path of each play that was ever louder than nothing, in order.
    List<std::string> heard;

private:
    class NotedVoice : public Voice {
    public:
        NotedVoice(RecordingDevice& device, const std::string& path)
            : device_(device), played_(device.voices.insert(device.voices.end(), {path})) {}
        ~NotedVoice() override { device_.voices.erase(played_); }

        void Update(const VoiceSettings& settings) override {
            played_->settings = settings;
            if (settings.gain > 0 && !std::exchange(wasHeard_, true)) device_.heard.push_back(played_->path);
        }

    private:
        RecordingDevice& device_;
        std::list<Played>::iterator played_;
        bool wasHeard_ = false;
    };
};

}  // namespace fm
