/*
 * Renders each sound listed in PathAudioPrefab through SoundStream and judges the raw samples:
 * loud enough to hear, quiet enough to mix, free of clicks at the ends and different from the
 * others. The loop gathers an energy and a loudness for each sound, and the checks after it
 * compare the tunes with the median effect. Setting SOUND_DUMP to a folder also saves what was
 * rendered, so that a failing sound can be listened to.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/SoundStream.h"
#include "foundation/audio/AudioName.h"
#include "foundation/audio/PathAudioPrefab.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using SoundContentTest = EngineTest;

// Writes the bytes as they lie in memory, so the file is right on a little-endian machine. Callers
// name T to fix the width of the field, since a plain 1 would go out as an int.
template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Writes the samples as a mono WAV file of 32-bit floats, which any player or `sox --stat` opens.
void DumpIfAsked(std::string_view name, const std::vector<float>& samples) {
    const char* folder = std::getenv("SOUND_DUMP");
    if (!folder) return;
    constexpr std::uint16_t kFloatFormat = 3;
    constexpr std::uint32_t kRate = SoundStream::kSampleRate;
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    std::ofstream file(std::string(folder) + "/" + std::string(name) + ".wav", std::ios::binary);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8 byte header: 4 for WAVE, 26 for the fmt chunk, 12 for
    // fact and 8 for the data header make 50, and the samples follow.
    Put<std::uint32_t>(file, 50 + bytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 18);
    Put<std::uint16_t>(file, kFloatFormat);
    Put<std::uint16_t>(file, 1);
    Put<std::uint32_t>(file, kRate);
    Put<std::uint32_t>(file, kRate * sizeof(float));
    Put<std::uint16_t>(file, sizeof(float));
    Put<std::uint16_t>(file, 32);
    Put<std::uint16_t>(file, 0);
    file.write("fact", 4);
    Put<std::uint32_t>(file, 4);
    Put<std::uint32_t>(file, static_cast<std::uint32_t>(samples.size()));
    file.write("data", 4);
    Put<std::uint32_t>(file, bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST_F(SoundContentTest, EveryNamedSoundIsItsOwnIsHeardAndLeavesRoomForOthers) {
    // Relies on None being the last name and on the values running from 0 without gaps.
    for (int i = 0; i < static_cast<int>(AudioName::None); ++i) {
        EXPECT_TRUE(PathAudioPrefab::Path().Contains(NameOf(static_cast<AudioName>(i)))) << i;
    }
    List<double> energies;
    List<double> effectLoudness;
    List<double> tuneLoudness;
    for (const auto& [name, path] : PathAudioPrefab::Path()) {
        SCOPED_TRACE(name);
        const Sound sound = Sound::Find("Audio/" + std::string(name));
        ASSERT_TRUE(sound);
        const std::vector<float> samples = SoundStream(sound).Read(sound.Length() + 1);
        DumpIfAsked(name, samples);

        float peak = 0;
        double energy = 0;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        const bool isMusic = name.starts_with("bgm") || name.find("BGM") != name.npos;
        EXPECT_GT(peak, 0.03f);
        EXPECT_LT(peak, isMusic ? 0.25f : 0.6f);
        // A NaN sample slips past the peak checks, because std::max keeps the old peak when the
        // comparison is false. The sum of squares does turn into NaN and is caught here.
        EXPECT_TRUE(std::isfinite(energy));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f) << "it begins or ends with a click";
        EXPECT_FALSE(energies.Contains(energy)) << "it is the same as another sound";
        energies.push_back(energy);

        const double rms = std::sqrt(energy / std::ssize(samples));
        // A name with BGM elsewhere in it has to meet the music peak limit but joins neither
        // loudness list.
        if (name.starts_with("bgm")) tuneLoudness.push_back(rms);
        if (!isMusic) effectLoudness.push_back(rms);
    }

    // The world's tunes play at full volume, so they are made to sit well under a typical effect.
    std::ranges::sort(effectLoudness);
    const double typicalEffect = effectLoudness[effectLoudness.Count() / 2];
    ASSERT_EQ(tuneLoudness.Count(), 3);
    for (double tune : tuneLoudness) {
        EXPECT_LT(tune, typicalEffect / 2);
        EXPECT_GT(tune, typicalEffect / 5) << "a tune is lost under the effects";
    }
}

}  // namespace
}  // namespace fm
