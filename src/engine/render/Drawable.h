#pragma once

#include "engine/scene/Component.h"

namespace fm {

class DrawList;

/// A component that shows something, or changes how its node and those below are shown. While it runs, it is asked
/// once for each drawn frame and each camera that sees its node, in scene order. Neither hook may change the run.
class Drawable : public Component {
public:
    /// Runs before any `Draw` of its node. The alpha, clip and order that it sets hold for the node and all below.
    virtual void PrepareDraw(DrawList& /*list*/) {}
    virtual void Draw(DrawList& /*list*/) {}
};

}  // namespace fm
