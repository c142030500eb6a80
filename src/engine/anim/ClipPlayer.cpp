/*
 * Plays one clip, given by `src` or by Play, without a blend, and starts it over whenever the
 * component is enabled.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/scene/Schema.h"

namespace fm {

void ClipPlayer::Describe(Schema& schema) {
    Playback::Describe(schema);
    schema.Field("src", &ClipPlayer::clip_);
}

void ClipPlayer::Play(AnimationClip clip) {
    clip_ = std::move(clip);
    Begin(clip_, 0);
}

void ClipPlayer::OnLoaded() {
    if (clip_) CheckNodes(clip_);
}

void ClipPlayer::OnEnable() {
    Playback::OnEnable();
    Begin(clip_, 0);
}

}  // namespace fm
