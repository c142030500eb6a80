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

    void Come();
    /// Runs `action` when the panel is out.
    void Back(Tween::Callback action = {});
    bool IsTweenning() const { return tween.IsPlaying(); }

private:
    Tween SlideTo(float side);

    Tween tween;
};

}  // namespace fm
