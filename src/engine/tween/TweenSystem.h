#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/tween/Timeline.h"

namespace fm {

class TweenTrack;

/// Owns the tweens and plays them in the order of their making.
class TweenSystem final : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}

    void Step() override;

    Ref<Timeline> Add(std::unique_ptr<Timeline> timeline);
    /// Gives one up, for a sequence to own. Null if a sequence has it already.
    std::unique_ptr<Timeline> Release(const Timeline& timeline);

    /// Lets a track that is starting take its property from those under way.
    void TakeOver(TweenTrack& track);
    void KillAllOn(const Owner& object);

private:
    /// One that was released leaves a null until the end of the step.
    std::vector<std::unique_ptr<Timeline>> timelines_;
    /// The tracks that set a property, in sequences too.
    std::vector<Ref<TweenTrack>> writers_;
};

}  // namespace fm
