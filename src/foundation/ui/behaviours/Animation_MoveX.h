#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

/// Slides a panel in and out at the edge of the screen. While out, the panel is inactive.
class Animation_MoveX : public Component {
public:
    static void Describe(Schema& schema);

    /// A sibling that marks the edge: the panel rests half its width to the right of it, or to the left when out.
    Ref<Node> anchor;

    // Each slide starts wherever the panel is, and the main screen hears when it ends.
    /// Does nothing while the panel is active.
    void Come();
    /// Does nothing while the panel is inactive. Runs `action` once the panel is out.
    void Back(Tween::Callback action = {});
    bool IsTweenning() const { return tween.IsPlaying(); }

private:
    void SlideTo(float side, Tween::Callback then);

    Tween tween;
};

}  // namespace fm
