#include <cstdlib>
#include <fstream>

#include "engine/audio/SoundStream.h"
#include "foundation/audio/AudioName.h"
#include "foundation/audio/PathAudioPrefab.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using SoundContentTest = EngineTest;

void DumpIfAsked(std::string_view name, const std::vector<float>& samples) {
    const char* folder = std::getenv("SOUND_DUMP");
    if (!folder) return;
    std::ofstream file(std::string(folder) + "/" + std::string(name) + ".f32", std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float));
}

TEST_F(SoundContentTest, EveryNamedSoundIsItsOwnIsHeardAndLeavesRoomForOthers) {
    for (int i = 0; i < static_cast<int>(AudioName::None); ++i) {
        EXPECT_TRUE(PathAudioPrefab::Path().Contains(NameOf(static_cast<AudioName>(i)))) << i;
    }
    List<double> energies;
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
        EXPECT_TRUE(std::isfinite(energy));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f) << "it begins or ends with a click";
        EXPECT_FALSE(energies.Contains(energy)) << "it is the same as another sound";
        energies.push_back(energy);
    }
}

}  // namespace
}  // namespace fm
