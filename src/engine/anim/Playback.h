#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/model/Poser.h"

namespace fm {

/// What `Animator` and `ClipPlayer` share: it runs one clip at a time, moves the nodes that the clip names and calls
/// its events, drawn or not. While it is disabled it holds its pose.
class Playback : public Poser {
public:
    static void Describe(Schema& schema);

    /// 1 is the clip's own pace, and 0 holds it.
    float speed = 1;

    /// The name of the clip that it is at; empty for none.
    std::string_view ClipName() const;
    /// False once a clip that does not loop has reached its end.
    bool IsPlaying() const { return now_.clip && !ended_; }

    void PosePart(std::string_view name, PartPose& pose) const override;

protected:
    /// Goes to the start of `clip`, which may be null. Parts blend from their last pose over `fade` seconds.
    void Begin(AnimationClip clip, float fade);
    /// Fails if the clip names a node that is not there.
    void CheckNodes(const AnimationClip& clip) const;

    /// Each frame, before the clip moves on.
    virtual void ChooseClip() {}

    void OnEnable() override;

private:
    friend class AnimationSystem;

    /// A clip and how far into it the playback is.
    struct Moment {
        AnimationClip clip;
        float time = 0;
    };

    void Step(float seconds);
    /// Each tells whether the same run of the clip is still going, since what they call may do anything.
    bool MoveNodes();
    bool CallEventsUpTo(float time);

    Moment now_;
    Moment before_;
    float fade_ = 0;
    float fadeLeft_ = 0;
    std::size_t nextEvent_ = 0;
    /// The node of each of the clip's node tracks.
    std::vector<Ref<Node>> targets_;
    std::uint32_t run_ = 0;
    bool ended_ = false;
    bool listed_ = false;
};

}  // namespace fm
