#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

namespace fm {

/// Computes one sounding note, a block at a time. Pitch and loudness are worked out once for each block.
class NotePlayer {
public:
    static constexpr int kSampleRate = 32'000;
    static constexpr int kBlockSize = 32;
    using Block = std::span<float, kBlockSize>;

    /// The note and its instrument must outlive the player.
    NotePlayer(const Note& note, const Instrument& instrument, std::uint64_t seed);

    void AddTo(Block block);
    bool HasEnded() const { return Seconds() >= note_->length + instrument_->release; }

private:
    /// One partial of the note: its pitch against the note's, and its loudness.
    struct Wave {
        float ratio;
        float level;
        /// What is left of the level after one block.
        float fade;
        /// A whole turn is the whole range.
        std::uint32_t phase = 0;
    };

    float Seconds() const { return static_cast<float>(blocks_) * kBlockSize / kSampleRate; }
    float Loudness() const;
    float Frequency() const;
    void AddWaves(Block block, float frequency, float from, float to);
    void AddNoise(Block block, float frequency, float from, float to);

    const Note* note_;
    const Instrument* instrument_;
    std::vector<Wave> waves_;
    Random random_;
    float band_ = 0;
    float low_ = 0;
    float smoothed_ = 0;
    float loudness_ = 0;
    int blocks_ = 0;
};

}  // namespace fm
