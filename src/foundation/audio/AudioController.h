#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/core/List.h"
#include "engine/reactive/Observable.h"
#include "foundation/MonoSingleton.h"
#include "foundation/audio/AudioName.h"

namespace fm {

class SoundSource;

/// Plays the effects that have no place and the one channel of music, and owns the player's sound switch. It lasts for
/// the whole run. While the switch is off, sounds still play and count, at volume 0.
class AudioController : public MonoSingleton<AudioController> {
public:
    enum class eResType { AB, CLIP };

    /// The most plays of one name that sound at a time; further ones are dropped.
    static constexpr int MaxAudioCount = 10;
    static constexpr std::string_view ResourcePath = "Audio/";
    static constexpr std::string_view StreamingAssetsPath = "";

    /// Change it through `SetAudioSwitch`.
    Observable<bool> isAudioSwitchOn{true};

    /// Turning it on brings the music and the latest effect to full volume.
    void SetAudioSwitch(bool isOn, bool save);
    void SaveData();

    // Effects. A name without a clip is passed over in silence.
    void SoundPlay(AudioName name, float volume = 1, bool isRandomSpeed = false);
    void SoundPlay(std::string_view name, float volume = 1, bool isRandomSpeed = false);
    /// The source is taken back after the clip's length, whatever the pitch.
    void PlayClip(Sound clip, float volume = 1, float pitch = 1);
    /// Pauses the latest effect.
    void SoundPause();
    /// Pauses every source in the scene.
    void SoundAllPause();

    // Music. Asking for the track that is already the current one does nothing.
    /// Plays the track in a loop.
    void BGMPlay(AudioName name, float volume = 1);
    /// Plays the track once, and gives its length, or 0 if nothing started.
    float NoLoopBGMPlay(std::string_view name);
    void BGMStop();
    void BGMPause();
    void BGMReplay();
    void BGMSetVolume(float volume);
    void PlayBGMAudioClip(Sound clip, float volume, bool isloop);
    void PlayLoopBGMAudioClip(Sound clip, float volume = 1) { PlayBGMAudioClip(clip, volume, true); }
    void PlayNoLoopBGMAudioClip(Sound clip, float volume = 1) { PlayBGMAudioClip(clip, volume, false); }
    void PlayOnceBGMAudioClip(Sound clip, float volume = 1) { PlayBGMAudioClip(clip, volume, false); }

    /// Looks for a name only once; null if it has no clip.
    Sound GetResAudioClip(std::string_view name);
    Sound GetAudioClip(std::string_view name, eResType type);
    /// Waits a frame and gives nothing: no clip is kept in a bundle.
    Subscription GetAbAudioClip();

private:
    void OnCreate() override;
    void InitAudioSwitch();
    void PassSwitchOn(bool save) const;
    float Audible(float volume) const { return isAudioSwitchOn.Value() ? volume : 0; }
    Ref<SoundSource> TakeIdleSource();
    void ReleaseCount(const std::string& name);
    /// Stops the music for another track and gives that track's clip; null if it is the current one already.
    Sound ChangeTrack(std::string_view name);

    /// For each name, 1 more than the number of its plays that still sound.
    std::unordered_map<std::string, int> AudioDictionary;
    Ref<SoundSource> BGMAudioSource;
    Ref<SoundSource> LastAudioSource;
    std::unordered_map<std::string, Sound> audioClipDic;
    List<Ref<SoundSource>> leisureAudioSourceLst;
    std::string curAudioName{NameOf(AudioName::None)};
};

}  // namespace fm
