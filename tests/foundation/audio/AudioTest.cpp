/*
 * Checks the two ways of playing sounds: AudioController, with its pooled sources and background
 * music, and AudioMgr, which plays placed copies of a named clip. A RecordingDevice stands in for
 * real output; it keeps the voices that were started and, in heard, the clips that became audible,
 * so a muted start shows in the first and not in the second. The tests also follow the on/off
 * switch through the save file and the preferences, and the MusicCtrl playlist across the closing
 * of a world.
 */
#include "app/GameComponents.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioControllerNew.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/audio/MusicCtrl.h"
#include "state/GlobalDataManager.h"
#include "support/EngineTest.h"
#include "support/RecordingDevice.h"

namespace fm {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { RegisterGameComponents(); }

    static Ref<AudioMgr> MakeManager() { return Node::Create("sounds")->Add<AudioMgr>(); }
    static AudioController& Controller() { return AudioController::Instance(); }
    static float LengthOf(std::string_view name) { return Controller().GetResAudioClip(name).Length(); }

    static List<Ref<AudioControllerNew>> CopiesOf(const std::string& name) {
        auto copies = Node::FindComponents<AudioControllerNew>();
        std::erase_if(copies, [&](const auto& copy) { return copy->audioSource->clip.Path() != "Audio/" + name; });
        return copies;
    }

    // Members are set up before the constructor's body runs, so the device is in place before the
    // components are registered.
    RecordingDevice& device = RecordingDevice::Install();
};

TEST_F(AudioTest, TenPlaysOfANameSoundAtOnceOnSourcesThatAreReused) {
    for (int round = 1; round <= 2; ++round) {
        // The eleventh play is dropped without an error and None starts nothing, so a round adds
        // 10. The wait below lets the clips end, and round two then finds the same 10 sources
        // free.
        for (int i = 0; i < 11; ++i) Controller().SoundPlay(AudioName::TradeComplete, 0.24f, true);
        Controller().SoundPlay(AudioName::None);
        RunSeconds(LengthOf("TradeComplete") + 0.1f);
        EXPECT_EQ(device.heard.Count(), round * 10);
        EXPECT_EQ(Node::FindComponents<SoundSource>().Count(), 10);
    }
    GlobalDataManager::Instance().AudioPlay.Set(false);
    Controller().SoundPlay(AudioName::OpenUI);
    RunFrames();
    EXPECT_EQ(device.heard.Count(), 20);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, NothingThatStartsWhileTheSwitchIsOffIsHeard) {
    // Stored before the controller is first used, because the controller takes its state from this
    // key.
    SaveFile::Save("audioSwitchKey", false);
    const Ref<AudioMgr> manager = MakeManager();
    Controller().SoundPlay(AudioName::OpenUI);
    Controller().SoundPlay(AudioName::OnRebirthComplete, 0.5f);
    Controller().BGMPlay(AudioName::LoadingBGM, 0.7f);
    // Setting the volume must not lift the mute.
    Controller().BGMSetVolume(1);
    manager->Play("Lucky");
    manager->Play("bgm3");
    // Made in the middle of a frame, after that frame's start hooks.
    Timer::After(manager, 0, [] {
        Build(R"(<node>
            <node><Static3DAudio clipName="River"/></node>
            <node><SoundSource clip="Audio/Farm_7" playOnActivation="true"/><AudioInterval/></node>
            <node><SoundSource clip="Audio/spaceEnter" playOnActivation="true"/><AudioScenePosition/></node></node>)");
    });
    RunFrames(5);
    // Eight sounds were started: three through the controller, two through the manager and three
    // by the scene. Each has a voice, yet none is audible.
    EXPECT_EQ(device.voices.size(), 8u);
    EXPECT_EQ(device.heard, List<std::string>{});
    EXPECT_EQ(Preferences::GetInt("game_bgm", 1), 0);

    // The second argument decides about saving: with false the sounds come on, but the save file
    // keeps its old value.
    Controller().SetAudioSwitch(true, false);
    RunFrames();
    EXPECT_EQ(device.heard.Count(), 7);
    EXPECT_FALSE(device.heard.Contains("Audio/OpenUI"));
    // The default is the opposite of the expected value, here and in the next look at the save
    // file, so an absent key cannot pass for a stored one.
    EXPECT_FALSE(SaveFile::Load("audioSwitchKey", true));

    Controller().SetAudioSwitch(true, true);
    EXPECT_TRUE(SaveFile::Load("audioSwitchKey", false));
    EXPECT_EQ(Preferences::GetInt("game_audio"), 1);
}

TEST_F(AudioTest, PlacedSoundsFollowTheSaveFileSwitchOnceTheControllerIsMade) {
    Preferences::SetInt("game_audio", 0);
    Preferences::SetInt("game_bgm", 0);
    const Ref<AudioMgr> manager = MakeManager();
    // Before the controller exists the manager goes by the two preferences.
    EXPECT_FALSE(manager->switchAudio || manager->switchBgm);
    manager->Play("Pop");
    RunFrames();
    EXPECT_EQ(device.heard.Count(), 0);

    // Called for its effect: making the controller carries the save file's switch, which counts as
    // on when nothing is stored, over to the manager and both preferences.
    Controller();
    EXPECT_TRUE(manager->switchAudio && manager->switchBgm);
    EXPECT_EQ(Preferences::GetInt("game_audio", 0) + Preferences::GetInt("game_bgm", 0), 2);
    manager->Play("Pop");
    RunFrames();
    EXPECT_EQ(device.heard, List<std::string>{"Audio/Pop"});
}

TEST_F(AudioTest, ThePlaylistPlaysEachTrackThenGoesOnWithoutRepeatsUntilTheWorldCloses) {
    Controller().BGMPlay(AudioName::LoadingBGM, 0.7f);
    RunFrames();
    // Asking for the music that already plays neither restarts it nor changes its gain, which
    // stays at 0.7 instead of dropping to 0.1.
    Controller().BGMPlay(AudioName::LoadingBGM, 0.1f);
    RunFrames();
    EXPECT_EQ(device.voices.front().settings.gain, 0.7f);

    MusicCtrl::Instance().Init();
    GameEvent::startPlayBgm.Raise();
    RunSeconds(2000);
    const List<std::string> heard = device.heard;
    ASSERT_GT(heard.Count(), 18);
    const List<std::string> tracks{"Audio/bgm01", "Audio/bgm2舒缓", "Audio/bgm3"};
    // Entry 0 is LoadingBGM, so the playlist starts at entry 1, and its first three tracks may
    // come in any order. The count check above makes sure that these entries exist.
    EXPECT_TRUE(std::is_permutation(tracks.begin(), tracks.end(), heard.begin() + 1));
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());

    MusicCtrl::Instance().OnCloseGame();
    GameEvent::startPlayBgm.Raise();
    RunSeconds(200);
    EXPECT_EQ(device.heard, heard);

    // The next world starts a playlist of its own, once.
    MusicCtrl::Instance().Init();
    GameEvent::startPlayBgm.Raise();
    RunFrames();
    // Exactly one more: a subscription left over from the first world would start a second track.
    EXPECT_EQ(device.heard.Count(), heard.Count() + 1);
}

TEST_F(AudioTest, PlacedSoundsUseIdleCopiesThenRestartTheFirstAndOutliveTheScene) {
    WriteAsset("worlds/meadow.xml", "<scene><node><AudioMgr/></node></scene>");
    const Ref<AudioMgr> manager = MakeManager();
    Scenes::Load("meadow");
    // The loaded scene brings an AudioMgr of its own, but the one made earlier stays current.
    ASSERT_EQ(AudioMgr::Current(), manager);
    EXPECT_EQ(Log::ErrorCount(), 0);

    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) manager->Play("Crop_Come", {x, 0, 0});
    List<float> places;
    for (const auto& copy : CopiesOf("Crop_Come")) places.push_back(copy->node->Position().x);
    // Three copies serve the clip. Plays at x = 1, 2 and 3 take one each; the fourth finds none
    // idle and restarts the first, which moves from 1 to 4.
    EXPECT_EQ(places, (List<float>{4, 2, 3}));
    EXPECT_EQ(CopiesOf("Crop_Come").front()->node->WorldScale(), Vec3(1));

    manager->Pool({"Nothing"});
    manager->Play("Nothing");
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(AudioTest, ACopyTellsOfItsEndOnlyWhenItIsNeitherPlayingNorPaused) {
    const Ref<AudioMgr> manager = MakeManager();
    const Ref<AudioControllerNew> copy = CopiesOf("Lucky").front();
    int ends = 0;
    copy->Play({manager, [&] { ++ends; }});
    copy->FadeMin(0.25f);
    manager->Pause("Lucky");
    // Longer than the clip, as the equal run after UnPause shows, so it is the pause that holds
    // back the end.
    RunSeconds(10);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(copy->Volume(), 0.25f);
    manager->UnPause("Lucky");
    RunSeconds(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, SceneSoundsRepeatOrRemoveThemselvesAndBearAMissingClip) {
    Build(R"(<node><SoundSource clip="Audio/Farm_7"/><AudioInterval/></node>)");
    const Ref<Node> passing = Build(R"(<node><SoundSource clip="Audio/Farm_7"/><AudioScenePosition/></node>)");
    const Ref<Node> staying =
        Build(R"(<node><SoundSource clip="Audio/Pop"/><AudioScenePosition destory="false"/></node>)");
    const Ref<Node> clipless = Build(R"(<node><AudioScenePosition/><Static3DAudio clipName="Nothing"/></node>)");
    RunSeconds(LengthOf("Farm_7") - 0.1f);
    EXPECT_TRUE(passing);
    // Brings the time to 3.9 s past the length of Farm_7, and the next step to 4.2 s, so the
    // silence before the repeat lies between these two values.
    RunSeconds(4);
    EXPECT_EQ(device.heard.Count(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(device.heard.Count(), 2);
    // The first was still there 0.1 s before its clip's length was up; the second has no clip to
    // wait for and is removed as well.
    EXPECT_FALSE(passing || clipless);
    EXPECT_TRUE(staying);
    EXPECT_EQ(Log::ErrorCount(), 2);
}

}  // namespace
}  // namespace fm
