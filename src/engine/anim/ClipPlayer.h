#pragma once

#include "engine/anim/Playback.h"

namespace fm {

/// Plays one clip from the start each time it begins to run. A clip that does not loop holds its last pose; parts
/// return to rest when the player is destroyed.
class ClipPlayer : public Playback {
public:
    static void Describe(Schema& schema);

    void Play(AnimationClip clip);

private:
    void OnLoaded() override;
    void OnEnable() override;

    AnimationClip clip_;
};

}  // namespace fm
