/*
 * Builds an audio emitter in a trigger box and checks, from the clips a recording device heard and
 * from the volumes of the sound sources, when its sounds play and when they fall silent. The
 * fixture sets the scene up before each test and leaves the emitter uninitialised, so a test calls
 * InitFarmAudioSource itself and then moves time on.
 */
#include <algorithm>

#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "farm/farms/Farm3DAudio.h"
#include "foundation/audio/AudioController.h"
#include "support/EngineTest.h"
#include "support/RecordingDevice.h"

namespace fm {
namespace {

// The device lists clips by path, so the Farm_1 set on the emitter is counted as Audio/Farm_1.
constexpr const char* kIntervalClip = "Audio/Farm_1";

class Farm3DAudioTest : public EngineTest {
protected:
    Farm3DAudioTest() : device(RecordingDevice::Install()) {
        Node::Create("listener")->Add<SoundListener>();
        const auto source = Node::Create("farmAudioSource");
        const auto volumeBox = source->Add<BoxCollider>();
        volumeBox->size = Vec3(1);
        volumeBox->isTrigger = true;
        audio = source->Add<Farm3DAudio>();
        audio->loopClipName = "River";
        audio->intervalLoopClipName = "Farm_1";
        audio->interval = 10;
        audio->volume = 0.8f;
    }
    // The switch sits in a shared instance, so it goes back on here however a test ends.
    ~Farm3DAudioTest() override { AudioController::Instance().isAudioSwitchOn.Set(true); }

    /// The camera rig's trigger comes into the farm's volume.
    void BringTheCamera() {
        const auto rig = Node::Create("audioTrigger");
        rig->Add<BoxCollider>()->size = Vec3(0.1f);
    }
    int IntervalPlays() const { return static_cast<int>(std::ranges::count(device.heard, kIntervalClip)); }
    List<Ref<SoundSource>> Sources() const { return audio->node->GetAllInChildren<SoundSource>(true); }

    RecordingDevice& device;
    Ref<Farm3DAudio> audio;
};

TEST_F(Farm3DAudioTest, TheIntervalClipPlaysWhileTheCameraIsNearAtMostOncePerInterval) {
    audio->InitFarmAudioSource();
    audio->InitFarmAudioSource();
    ASSERT_EQ(Sources().Count(), 2) << "set up once";
    RunSeconds(2);
    EXPECT_EQ(IntervalPlays(), 0) << "the camera is not there";
    EXPECT_TRUE(audio->intervalClipPlayable());

    BringTheCamera();
    RunSeconds(1);
    EXPECT_EQ(IntervalPlays(), 1);
    EXPECT_FALSE(audio->intervalClipPlayable());
    // This is 9.5 s after the camera came, so less than the interval of 10 has passed since the
    // first play. The next second reaches 10.5 s, and the second play must fall inside it.
    RunSeconds(8.5f);
    EXPECT_EQ(IntervalPlays(), 1) << "too soon";
    RunSeconds(1);
    EXPECT_EQ(IntervalPlays(), 2);
}

TEST_F(Farm3DAudioTest, TheSoundSwitchSilencesBothSources) {
    audio->InitFarmAudioSource();
    for (const auto& source : Sources()) EXPECT_FLOAT_EQ(source->volume, 0.8f);
    AudioController::Instance().isAudioSwitchOn.Set(false);
    for (const auto& source : Sources()) EXPECT_EQ(source->volume, 0);
    AudioController::Instance().isAudioSwitchOn.Set(true);
    for (const auto& source : Sources()) EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(Farm3DAudioTest, AnAutomaticOneSetsItselfUpAndAnotherWaitsForItsFarm) {
    EXPECT_FALSE(audio->isInit());
    RunFrames(2);
    EXPECT_FALSE(audio->isInit());
    const auto other = Node::Create("lake")->Add<Farm3DAudio>();
    other->loopClipName = "River";
    other->autoInit = true;
    RunFrames(2);
    EXPECT_TRUE(other->isInit());
}

}  // namespace
}  // namespace fm
