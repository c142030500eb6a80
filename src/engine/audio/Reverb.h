#pragma once

#include <array>
#include <span>
#include <vector>

namespace fm {

/// A small, dull room: a few damped echoes that repeat, smeared until no single one is heard.
class Reverb {
public:
    /// How long it takes to die away.
    static constexpr float kTailSeconds = 0.6f;

    explicit Reverb(int sampleRate);

    /// Adds the room's answer to the samples, at a level from 0 to 1.
    void Apply(std::span<float> samples, float level);

private:
    /// A ring of past samples that feeds back into itself, softened.
    struct Delay {
        std::vector<float> samples;
        std::size_t place = 0;
        float feedback = 0;
        float smoothed = 0;

        float Oldest() const { return samples[place]; }
        void Push(float sample);
    };

    std::array<Delay, 6> echoes_;
    std::array<Delay, 2> smears_;
};

}  // namespace fm
