#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class AudioControllerNew;

/// Plays sounds at places in the scene, from ready copies of the templates that `PathAudioPrefab` names. It stands on
/// a top node of the boot scene, ahead of `AudioController`, whose switch it follows, and lasts for the whole run.
/// A second one removes itself.
class AudioMgr : public SceneSingleton<AudioMgr> {
public:
    static constexpr std::string_view keyAudio = "game_audio";
    static constexpr std::string_view keyBgm = "game_bgm";

    /// Whether effects and music may sound. Change them through `MuteAudio` and `MuteBGM`.
    bool switchAudio = true;
    bool switchBgm = true;

    /// Plays the first copy that is not sounding, or else restarts the first. An unknown name is logged.
    void Play(std::string_view audioName, Vec3 position = {});
    /// Makes the copies of those templates. One that is missing is logged and passed over.
    void Pool(const List<std::string_view>& audioNames);

    // `on` lets them sound.
    void MuteAudio(bool on, bool save);
    void MuteBGM(bool on, bool save);
    void Switch(bool on, bool save);

    void Stop(std::string_view audioName);
    void Pause(std::string_view audioName);
    void UnPause(std::string_view audioName);
    void StopAudio();
    void StopBgm();

private:
    using Copies = List<Ref<AudioControllerNew>>;

    void OnCreate() override;
    void MakeCopies(std::string_view audioName);
    const Copies& CopiesNamed(std::string_view audioName) const;
    Copies CopiesOfKind(bool bgm) const;

    Ref<Node> rootAudio;
    std::map<std::string, Copies, std::less<>> audios;
};

}  // namespace fm
