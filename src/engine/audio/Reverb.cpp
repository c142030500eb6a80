#include "engine/audio/Reverb.h"

#include <cmath>

namespace fm {
namespace {

// In seconds, and far from any simple ratio, so that the echoes do not pile up on one pitch.
constexpr std::array kEchoDelays{0.0311f, 0.0367f, 0.0419f, 0.0473f, 0.0541f, 0.0613f};
constexpr std::array kSmearDelays{0.0089f, 0.0031f};
constexpr float kLeftAfterTail = 0.02f;
constexpr float kSmearFeedback = 0.6f;
constexpr float kBrightness = 0.55f;
/// Keeps a dying echo clear of the tiny numbers that processors are slow with.
constexpr float kFloor = 1e-15f;

}  // namespace

Reverb::Reverb(int sampleRate) {
    const auto samplesIn = [&](float seconds) { return static_cast<std::size_t>(seconds * sampleRate) | 1; };
    for (std::size_t i = 0; i < echoes_.size(); ++i) {
        echoes_[i].samples.resize(samplesIn(kEchoDelays[i]));
        echoes_[i].feedback = std::pow(kLeftAfterTail, kEchoDelays[i] / kTailSeconds);
    }
    for (std::size_t i = 0; i < smears_.size(); ++i) smears_[i].samples.resize(samplesIn(kSmearDelays[i]));
}

void Reverb::Apply(std::span<float> samples, float level) {
    for (float& sample : samples) {
        float room = 0;
        for (Delay& echo : echoes_) {
            echo.smoothed += (echo.Oldest() - echo.smoothed) * kBrightness;
            room += echo.smoothed;
            echo.Push(sample + echo.smoothed * echo.feedback + kFloor);
        }
        for (Delay& smear : smears_) {
            const float delayed = smear.Oldest();
            const float fed = room + delayed * kSmearFeedback;
            smear.Push(fed);
            room = delayed - fed * kSmearFeedback;
        }
        sample += room * level / echoes_.size();
    }
}

void Reverb::Delay::Push(float sample) {
    samples[place] = sample;
    if (++place == samples.size()) place = 0;
}

}  // namespace fm
