/*
 * Computes a note as a sum of sines from a shared table, or as filtered noise if it has no waves.
 * The constructor fixes the waves; after that, each `AddTo` moves the clock by one block, works
 * out pitch and loudness, and adds to what the block already holds. Phases, filter state and the
 * last loudness carry over between calls, so blocks must be computed in order and join without a
 * step.
 */
#include "engine/audio/NotePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace fm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBlockSeconds = float{NotePlayer::kBlockSize} / NotePlayer::kSampleRate;
/// Anything higher would fold back into a false low pitch.
constexpr float kHighestFrequency = NotePlayer::kSampleRate * 0.45f;
constexpr float kInaudible = 1e-4f;
// The table has 8192 entries, so the top 13 bits of a 32-bit phase are the index into it.
constexpr int kTableBits = 13;

const std::array<float, 1 << kTableBits>& SineTable() {
    static const auto kTable = [] {
        std::array<float, 1 << kTableBits> table{};
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * i / table.size());
        return table;
    }();
    return kTable;
}

// Rises from 0 to 1 with a level start and end, and holds still outside that range: 0.25 gives
// 0.15625 and 1.5 gives 1.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The harmonics of a voice at that pitch, loud where they lie near a formant.
std::vector<Partial> VoicePartials(float frequency, const std::vector<float>& formants) {
    constexpr float kHighestHarmonic = 3500;
    constexpr float kFormantWidth = 140;
    std::vector<Partial> partials;
    float power = 0;
    // The first harmonic is taken however high the note is, so there is at least one partial and
    // `power` is not zero.
    for (float ratio = 1; ratio == 1 || ratio * frequency < kHighestHarmonic; ++ratio) {
        float resonance = ratio == 1 ? 0.3f : 0.02f;
        for (float formant : formants) {
            const float miss = (ratio * frequency - formant) / kFormantWidth;
            // A harmonic right on a formant gains 1, and one that misses it by 140 hertz gains
            // 0.5.
            resonance += 1 / (1 + miss * miss);
        }
        partials.push_back({ratio, resonance / ratio});
        power += partials.back().level * partials.back().level;
    }
    // Brings the sum of the squared levels to 1, so that voices are about as loud whatever their
    // pitch and formants.
    for (Partial& partial : partials) partial.level /= std::sqrt(power);
    return partials;
}

}  // namespace

NotePlayer::NotePlayer(const Note& note, const Instrument& instrument, std::uint64_t seed)
    : note_(&note), instrument_(&instrument), random_(seed) {
    const bool isVoice = !instrument.formants.empty();
    for (const Partial& partial : isVoice ? VoicePartials(note.frequency, instrument.formants) : instrument.partials) {
        // Partials up to the note's own pitch get no extra fade. With a damping of 0.5 and a decay
        // of 1, a ratio of 3 gives a haste of 1, which leaves about 0.999 of the level after each
        // block of a millisecond.
        const float haste = instrument.damping * std::max(partial.ratio - 1, 0.0f);
        const float fade = instrument.decay > 0 ? std::exp(-kBlockSeconds * haste / instrument.decay) : 1;
        waves_.push_back({partial.ratio, partial.level, fade});
    }
}

void NotePlayer::AddTo(Block block) {
    // The clock moves first, so the new loudness is that of the block's end. The ramp runs there
    // from the end of the block before, and the first block starts from silence.
    ++blocks_;
    const float from = loudness_;
    loudness_ = Loudness();
    if (waves_.empty()) {
        AddNoise(block, Frequency(), from, loudness_);
    } else {
        AddWaves(block, Frequency(), from, loudness_);
    }
}

float NotePlayer::Loudness() const {
    const Instrument& instrument = *instrument_;
    const float time = Seconds();
    // The second `Ease` stays at 1 until the note's length is over and reaches 0 as the release
    // ends, which is when `HasEnded` turns true. With a length of 1 and a release of 0.2, it gives
    // 0.5 at 1.1 seconds.
    float loudness =
        note_->gain * Ease(time / instrument.attack) * Ease(1 - (time - note_->length) / instrument.release);
    if (instrument.decay > 0) loudness *= std::exp(-time / instrument.decay);
    if (instrument.tremoloDepth > 0) {
        // A depth of 0.5 swings the loudness between its full value and half of it.
        loudness *= 1 - instrument.tremoloDepth * (1 - std::cos(2 * kPi * instrument.tremoloRate * time)) / 2;
    }
    return loudness;
}

float NotePlayer::Frequency() const {
    const float time = Seconds();
    float frequency = note_->frequency;
    if (note_->endFrequency != frequency) {
        // Glides by equal ratios, which the ear takes as even: from 220 to 880 hertz, the middle
        // is 440.
        frequency *= std::pow(note_->endFrequency / frequency, std::min(time / note_->length, 1.0f));
    }
    if (instrument_->vibratoSemitones > 0) {
        frequency *=
            std::exp2(instrument_->vibratoSemitones / 12 * std::sin(2 * kPi * instrument_->vibratoRate * time));
    }
    return frequency;
}

void NotePlayer::AddWaves(Block block, float frequency, float from, float to) {
    constexpr double kPhasePerHertz = 4'294'967'296.0 / kSampleRate;
    const float* sine = SineTable().data();
    for (Wave& wave : waves_) {
        if (wave.level < kInaudible || frequency * wave.ratio > kHighestFrequency) continue;
        // The phase wraps round by unsigned overflow, which is exactly one turn of the sine.
        const auto advance = static_cast<std::uint32_t>(frequency * wave.ratio * kPhasePerHertz);
        float level = wave.level * from;
        // The wave's own fade goes into the slope too, so the ramp ends at the level from which
        // the next block starts.
        wave.level *= wave.fade;
        const float slope = (wave.level * to - level) / kBlockSize;
        for (float& sample : block) {
            sample += level * sine[wave.phase >> (32 - kTableBits)];
            wave.phase += advance;
            level += slope;
        }
    }
}

void NotePlayer::AddNoise(Block block, float frequency, float from, float to) {
    // White noise through a state-variable band-pass, in the form that stays stable while its pitch moves.
    const float tuning = std::tan(kPi * std::min(frequency, kHighestFrequency) / kSampleRate);
    const float width = 1 / instrument_->sharpness;
    const float scale = 1 / (1 + tuning * (tuning + width));
    // A narrow or low band lets less of the noise through; this makes all bands about as loud.
    const float makeUp = 0.75f * std::sqrt(width / (tuning * scale));
    // The band's upper skirt would be heard as hiss.
    const float smoothing = 1 - std::exp(-3 * tuning);
    float level = from * makeUp;
    const float slope = (to - from) * makeUp / kBlockSize;
    for (float& sample : block) {
        // `band_` and `low_` hold the filter's state from sample to sample; resetting them between
        // blocks would be heard as clicks.
        const float band = scale * (band_ + tuning * (random_.Range(-1.0f, 1.0f) - low_));
        band_ = 2 * band - band_;
        low_ += 2 * tuning * band;
        smoothed_ += (band - smoothed_) * smoothing;
        sample += level * smoothed_;
        level += slope;
    }
}

}  // namespace fm
