/*
 * Checks sound recipes and their playback at three levels: samples read from a stream, a source
 * that keeps time as frames run, and the voices that reach an audio device. Pitch is tested by
 * counting waves in the samples. Source timing is tested without a device, and the last test
 * installs a recording one to inspect the settings of its voice.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SoundStream.h"
#include "support/EngineTest.h"
#include "support/RecordingDevice.h"

namespace fm {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() { WriteAsset("Test/second.xml", R"(<sound beats="1"><tone notes="A4" gain="0.5"/></sound>)"); }

    // Counts the rises through zero, one for each wave of a plain tone; silence gives 0. A rise
    // between two reads is missed, so callers allow a tolerance.
    static int CountCycles(std::span<const float> samples) {
        int cycles = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
        return cycles;
    }
};

TEST_F(SoundTest, NotesHaveTheirPitchAndTimeAndALoopNeverEnds) {
    WriteAsset("Test/tune.xml", R"(<sound tempo="120" beats="6">
        <phrase at="1" transpose="12"><tone notes="A3:2 | - Bb4*0.5" release="0.005"/></phrase></sound>)");
    const Sound tune = Sound::Find("Test/tune");
    EXPECT_EQ(tune.Length(), 3);

    SoundStream once(tune);
    SoundStream looping(tune);
    // At tempo 120 a beat is 0.5 s, so each read covers one beat. The phrase starts at beat 1, and
    // transpose 12 lifts A3 to 440 Hz, or 220 waves a read, for two beats. After the rest, Bb4
    // becomes about 932 Hz, or 466 waves.
    for (const int cycles : {0, 220, 220, 0, 466, 0}) {
        EXPECT_NEAR(CountCycles(once.Read(0.5f)), cycles, 5);
    }
    EXPECT_TRUE(once.Read(1).empty());
    // Nine seconds are three passes of the 3 s tune, each with 220 + 220 + 466 = 906 waves.
    EXPECT_NEAR(CountCycles(looping.Read(9, true)), 3 * 906, 30);
}

TEST_F(SoundTest, ABrokenRecipeIsRefusedWithItsPlace) {
    const char* lines[] = {R"(<tone notes="H4"/>)",          R"(<tone notes="C4:0"/>)",
                           R"(<tone notes="C4+"/>)",         R"(<tone notes="C4" step="-1"/>)",
                           R"(<tone notes="C4" loud="1"/>)", R"(<noise notes="C4" vibrato="5"/>)",
                           R"(<drum notes="C4"/>)"};
    int number = 0;
    for (const char* line : lines) {
        const std::string path = "Broken" + std::to_string(++number) + "/sound";
        WriteAsset(path + ".xml", std::string("<sound>\n") + line + "</sound>");
        EXPECT_NE(AssetErrorOf([&] { Sound::Find(path); }).find("sound.xml:2"), std::string::npos) << line;
    }
    // Finding a missing sound gives an empty one, but a source that names it in markup is refused.
    EXPECT_FALSE(Sound::Find("Test/missing"));
    EXPECT_NE(AssetErrorOf([] { Build(R"(<node><SoundSource clip="Test/missing"/></node>)"); }), "");
}

TEST_F(SoundTest, ASourceKeepsItsTimeWithoutADevice) {
    const Ref<Node> node = Build(R"(<node><SoundSource clip="Test/second" pitch="2" playOnActivation="true"/></node>)");
    const Ref<SoundSource> source = node->Get<SoundSource>();
    // At pitch 2 the one-second sound lasts 0.5 s. It is paused with 0.1 s left, and the 2 s of
    // pause must not use that up.
    RunSeconds(0.4f);
    source->Pause();
    RunSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    RunFrames();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    node->SetActive(false);
    // Play on an inactive node starts nothing; it is the activation below that starts the sound.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, TheDeviceHearsDistanceMutingAndPausesAndNoVoiceOutlivesItsSource) {
    const RecordingDevice& device = RecordingDevice::Install();
    Build(R"(<node pos="10 0 0"><SoundListener/></node>)");
    const Ref<Node> node = Build(R"(<node pos="8 0 0"><SoundSource clip="Test/second" loop="true" volume="0.5"
        spatialBlend="1" minDistance="1" maxDistance="5" playOnActivation="true"/></node>)");
    // The source already plays since its activation, so this second Play must not add a second
    // voice.
    node->Get<SoundSource>()->Play();
    RunFrames();
    ASSERT_EQ(device.voices.size(), 1u);
    // A reference into the device's voice, so later changes show without fetching it again. It
    // must not be read once the voice is gone.
    const VoiceSettings& heard = device.voices.front().settings;
    // The distance is 2 in a range of 1 to 5, so (5 - 2) / (5 - 1) = 0.75, times the volume 0.5.
    // The source lies to the listener's left, hence the negative pan.
    EXPECT_FLOAT_EQ(heard.gain, 0.375f);
    EXPECT_LT(heard.pan, 0);

    // Pausing the engine reaches the voice at once, while muting is seen after a frame and keeps
    // the voice running at gain 0.
    engine->SetPaused(true);
    EXPECT_TRUE(heard.paused);
    engine->SetPaused(false);
    node->Get<SoundSource>()->mute = true;
    RunFrames();
    EXPECT_FALSE(heard.paused);
    EXPECT_EQ(heard.gain, 0);

    node->DestroyNow();
    RunFrames();
    EXPECT_TRUE(device.voices.empty());
}

}  // namespace
}  // namespace fm
